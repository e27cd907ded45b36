// What levels combine with trigger events: sequences of steps (timing, loop, revive reset), the
// simple trigger and its requirements, delayed events, the proxies, optional objects and the
// single-purpose event components.
#include <functional>
#include <limits>
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/level/ActionProxy.h"
#include "game/level/AutopilotPath.h"
#include "game/level/CustomRequirements.h"
#include "game/level/DelayedCustomEvent.h"
#include "game/level/DestroyableObject.h"
#include "game/level/EventComponents.h"
#include "game/level/OnCollisionProxy.h"
#include "game/level/OptionalObject.h"
#include "game/level/TriggerEvent.h"
#include "game/level/TriggerEventSequence.h"
#include "game/level/TriggerEventSimple.h"
#include "game/level/TriggerableObject.h"
#include "game/player/CarriedObject.h"
#include "tests/game/level/LevelObjectTestSupport.h"

using namespace tromble;
using tromble::testing::LevelObjectTest;

namespace {

// These tests wire event components together in a small world, set them off by a call, a contact
// or the player's position, and step time to see what fired and when. Firings are observed through
// subscriptions that write to a journal or a counter, or through the state of the objects acted
// on. Objects whose wiring must be complete before they wake are built inactive and activated
// last. Sequences and simple triggers have fixtures of their own with a running game and a player;
// the collision filter, the event components and the autopilot's bearing are driven by tables of
// cases.
engine::Ref<engine::GameObject> RefTo(engine::GameObject* object) { return engine::Ref<engine::GameObject>(object); }

// Runs sequences against a journal of step names, so both the order and the number of firings can
// be compared at chosen times. The player starts at z = -10, well away from the sequence's volume
// at z = 5, so nothing starts until a test calls Trigger() or moves the player in.
class SequenceTest : public LevelObjectTest {
protected:
    void SetUp() override {
        LevelObjectTest::SetUp();
        manager = MakeGameManager(GameState::Ingame);
        player = MakePlayer(engine::Vec3(0.0f, 0.0f, -10.0f));
    }
    /// A step trigger that notes its firing as `name` in `journal`.
    TriggerEvent* Step(const std::string& name, bool multipleRuns) {
        // Inactive until the trigger is set up, so it does not wake with its default settings.
        engine::GameObject* object = world.CreateGameObject(name, false);
        auto* trigger = object->AddComponent<TriggerEvent>();
        trigger->m_allowMultipleRuns = multipleRuns;
        // The list needs its one event before the next line can subscribe to it.
        trigger->m_customEvents.resize(1);
        // The name is captured by value because the callback outlives this call; the subscription
        // is kept in the fixture so that it lasts for the whole test.
        subscriptions.push_back(trigger->m_customEvents[0].Subscribe([this, name] { journal.push_back(name); }));
        object->SetActive(true);
        return trigger;
    }
    /// A sequence of steps "a" (1 s) and "b" (0.5 s) after a start delay of 1 s.
    TriggerEventSequence* Sequence(bool multipleRuns, bool loop) {
        // Comes back not yet active: the steps are filled in first and the volume is switched on
        // at the end.
        engine::GameObject* volume = TriggerVolume("Sequence", engine::Vec3(0.0f, 0.0f, 5.0f));
        auto* sequence = volume->AddComponent<TriggerEventSequence>();
        sequence->m_delayBeforeSequenceStart = 1.0f;
        sequence->m_loop = loop;
        sequence->m_sequence = {{engine::Ref<TriggerEvent>(Step("a", multipleRuns)), 1.0f},
                                {engine::Ref<TriggerEvent>(Step("b", multipleRuns)), 0.5f}};
        volume->SetActive(true);
        return sequence;
    }
    void DieAndRevive() {
        // The order matters: the player must be dead to be revived, and a frame passes so the
        // reset can take effect before the run is put back to Ingame.
        player->Die(DeathCause::Hit);
        manager->Revive();
        Frames(1);
        manager->SetGameState(GameState::Ingame);
    }
    /// The custom events of a trigger fire a frame after it; step events land a frame late.
    std::vector<std::string> After(float seconds) {
        Seconds(seconds);
        // Gives the whole journal since the test began, not just the new names, so expected lists
        // grow from call to call.
        return journal;
    }

    GameManager* manager = nullptr;
    PlayerCharacter* player = nullptr;
    std::vector<std::string> journal;
    // Declared after the journal, so it is destroyed first and no callback is left that writes to
    // a destroyed list.
    std::vector<engine::Subscription> subscriptions;
};

using Names = std::vector<std::string>;

// With a 1 s start delay, "a" is due at 1 s and "b" at 2 s. The looks at about 0.9, 1.1, 1.9 and
// 2.2 s lie on either side of those moments, with room for the frame by which step events land
// late.
TEST_F(SequenceTest, StepsFireInTurnAfterTheStartDelayAndEachLastsItsTime) {
    TriggerEventSequence* sequence = Sequence(false, false);
    sequence->Trigger();
    EXPECT_EQ(After(0.9f), Names{});
    EXPECT_EQ(After(0.2f), Names{"a"});
    EXPECT_EQ(After(0.8f), Names{"a"});
    EXPECT_EQ(After(0.3f), (Names{"a", "b"}));
    EXPECT_EQ(After(3.0f), (Names{"a", "b"})) << "no loop";
    // The field itself is set to zero, so a later start of the same sequence would not wait.
    EXPECT_EQ(sequence->m_delayBeforeSequenceStart, 0.0f) << "a completed pass drops the start delay";
}

TEST_F(SequenceTest, TheInitialTriggerFiresOnceAndAnEntryWhileRunningDoesNotRestart) {
    TriggerEventSequence* sequence = Sequence(true, false);
    sequence->m_initialTrigger = engine::Ref<TriggerEvent>(Step("initial", true));
    player->transform().SetPosition(engine::Vec3(0.0f, 0.0f, 5.0f));  // the player walks in
    // Gives the physics time to notice the entry before the player leaves again.
    Frames(2);
    EXPECT_TRUE(sequence->m_activated);
    player->transform().SetPosition(engine::Vec3(0.0f, 0.0f, -10.0f));
    Frames(2);
    player->transform().SetPosition(engine::Vec3(0.0f, 0.0f, 5.0f));  // and in again
    // Three seconds cover a full pass of 2.5 s. A restart on the second entry would show as a
    // repeated "initial" or "a".
    EXPECT_EQ(After(3.0f), (Names{"initial", "a", "b"}));
}

TEST_F(SequenceTest, ALoopOfOneShotStepsWaitsEveryStepButFiresNothingAgain) {
    TriggerEventSequence* sequence = Sequence(false, true);
    sequence->Trigger();
    // The first pass takes 2.5 s and later ones 1.5 s each, so by 5 s the loop is in its third
    // pass; the one-shot steps still take up their time but add no names.
    EXPECT_EQ(After(5.0f), (Names{"a", "b"}));
    EXPECT_TRUE(sequence->m_activated);
}

TEST_F(SequenceTest, ALoopOfMultiRunStepsRepeatsWithoutTheStartDelayUntilStopped) {
    TriggerEventSequence* sequence = Sequence(true, true);
    sequence->Trigger();
    // Pass 1: a at 1 s, b at 2 s; pass 2 starts about 2.55 s: a, then b about 3.55 s.
    EXPECT_EQ(After(2.7f), (Names{"a", "b", "a"}));
    // Now at about 3.7 s, just after the second "b" and before a third pass could begin at about 4
    // s.
    EXPECT_EQ(After(1.0f), (Names{"a", "b", "a", "b"}));
    sequence->StopSequence();
    EXPECT_FALSE(sequence->m_loop);
    // Four seconds would hold more than two further passes of 1.5 s, so an unchanged journal shows
    // that the loop has really ended.
    EXPECT_EQ(After(4.0f), (Names{"a", "b", "a", "b"}));
}

TEST_F(SequenceTest, ARevivePutsTheSequenceBackSoTheNextEntryStartsFromTheFirstStep) {
    TriggerEventSequence* sequence = Sequence(true, false);
    sequence->Trigger();
    // Stops inside step "a", before "b" and before the pass is complete, which is what keeps the
    // start delay in force after the revive.
    EXPECT_EQ(After(1.2f), Names{"a"});
    DieAndRevive();
    EXPECT_FALSE(sequence->m_activated);
    EXPECT_EQ(After(2.0f), Names{"a"}) << "the running steps were stopped";
    sequence->Trigger();
    EXPECT_EQ(After(0.9f), Names{"a"}) << "never completed a pass: the full start delay again";
    // The second "a" comes about 1 s after the new start, so the sequence began again at its first
    // step and did not go on to "b".
    EXPECT_EQ(After(0.2f), (Names{"a", "a"}));
}

TEST_F(SequenceTest, AStepThatRevertsAfterItUndoesWhatItShowed) {
    engine::GameObject* bridge = Object("Bridge");
    bridge->SetActive(false);
    TriggerEventSequence* sequence = Sequence(false, false);
    // The step is reached through the sequence's own entry, whose field has the same name as its
    // type.
    TriggerEvent* first = sequence->m_sequence[0].TriggerEvent.Get();
    first->m_showObjects = {RefTo(bridge)};
    first->m_revertAfter = true;
    sequence->Trigger();
    // Step "a" lasts from about 1 s to 2 s, so 1.5 s is in its middle and the next look, at about
    // 2.1 s, is just past its end.
    Seconds(1.5f);
    EXPECT_TRUE(bridge->activeSelf()) << "shown during its step";
    Seconds(0.6f);
    EXPECT_FALSE(bridge->activeSelf()) << "hidden again when its step ended";
}

// ----- the simple trigger and its requirements -----

/// Something the figure can carry, reduced to the interface.
class HeldProp : public CarriedObject {
public:
    // Nothing to let go of: the tests only need a component that can be referred to as the carried
    // object.
    void EndCarry() override {}
};

// A repeatable trigger with a requirements component on the same volume, and a counter on its
// event. The requirements are left at their defaults; each test sets just the one it is about. The
// player starts outside the volume, so tests can ask ShouldTrigger() directly without an entry of
// their own getting in the way.
class SimpleTriggerTest : public LevelObjectTest {
protected:
    void SetUp() override {
        LevelObjectTest::SetUp();
        manager = MakeGameManager(GameState::Ingame);
        player = MakePlayer(engine::Vec3(0.0f, 0.0f, -10.0f));
        engine::GameObject* volume = TriggerVolume("Simple", engine::Vec3(0.0f, 0.0f, 5.0f));
        trigger = volume->AddComponent<TriggerEventSimple>();
        trigger->m_allowMultipleRuns = true;
        firings = trigger->m_customEvents.Subscribe([this] { ++fired; });
        requirements = volume->AddComponent<CustomRequirements>();
        trigger->m_triggerRequirements = engine::Ref<CustomRequirements>(requirements);
        volume->SetActive(true);
        Frames(1);
    }
    GameManager* manager = nullptr;
    PlayerCharacter* player = nullptr;
    TriggerEventSimple* trigger = nullptr;
    CustomRequirements* requirements = nullptr;
    int fired = 0;
    // Declared after the counter that its callback increments, so it is destroyed before it.
    engine::Subscription firings;
};

TEST_F(SimpleTriggerTest, APlayerCarryingNothingDoesNotSetOffATriggerThatWantsTheCarriedObject) {
    requirements->m_onlyTriggerableByCarryObject = true;
    // Asked directly first; the real entry below then checks that the contact path respects the
    // same requirement.
    EXPECT_FALSE(trigger->ShouldTrigger(player->gameObject()));
    player->transform().SetPosition(engine::Vec3(0.0f, 0.0f, 5.0f));
    Frames(3);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(trigger->m_activated);

    player->IsCarryingObject = true;
    // The prop is put on the trigger's own volume, since carrying just any object is not what this
    // requirement asks for.
    player->CarryObject = engine::Ref<CarriedObject>(requirements->gameObject().AddComponent<HeldProp>());
    EXPECT_TRUE(trigger->ShouldTrigger(player->gameObject())) << "carrying the trigger's own object";
}

TEST_F(SimpleTriggerTest, EntriesEverySecondFireAtMostEveryTwoSecondsTheFirstAtOnce) {
    // Just under 2 s, so that sixty float frame times adding up to 1.99999 still count as 2 s.
    requirements->m_minimumTimeBetween = 1.95f;
    std::vector<bool> passes;
    for (int second = 0; second < 5; ++second) {
        // An accepted entry starts the wait and a refused one does not extend it: entries at 0, 2
        // and 4 s pass. If the refusal at 1 s restarted the wait, the entry at 2 s would fail too.
        passes.push_back(trigger->ShouldTrigger(player->gameObject()));
        Seconds(1.0f);
    }
    EXPECT_EQ(passes, (std::vector<bool>{true, false, true, false, true}));
}

TEST_F(SimpleTriggerTest, OutsideTheRunNothingSetsItOffAndAOneShotFiresOnce) {
    // The player and the requirements stay the same, so the game state alone makes the difference.
    manager->SetGameState(GameState::InCutscene);
    EXPECT_FALSE(trigger->ShouldTrigger(player->gameObject()));
    manager->SetGameState(GameState::Ingame);
    trigger->m_allowMultipleRuns = false;
    // Set only to see it cleared: firing this trigger also takes the player out of the hazard
    // zone.
    player->IsInHazardZone = true;
    trigger->Trigger();
    // Refused because multiple runs were switched off above, so the count stays at 1.
    trigger->Trigger();
    EXPECT_EQ(fired, 1) << "custom events fire at once, once";
    EXPECT_FALSE(player->IsInHazardZone);
}

// ----- delayed events and proxies -----

TEST_F(LevelObjectTest, EachCallOfADelayedEventStartsItsOwnWait) {
    auto* delayed = Object("Delayed")->AddComponent<DelayedCustomEvent>();
    delayed->m_delayBeforeEvent = 1.0f;
    int fired = 0;
    const engine::Subscription firings = delayed->m_customEventOnCarry.Subscribe([&fired] { ++fired; });
    delayed->Activate();
    Seconds(0.5f);
    // Overlaps the first wait: the events are due at 1.0 and 1.5 s, and the looks come at 1.1 and
    // 1.6 s. A shared timer would either lose one event or put off the first.
    delayed->Activate();
    Seconds(0.6f);
    EXPECT_EQ(fired, 1);
    Seconds(0.5f);
    EXPECT_EQ(fired, 2);
}

TEST_F(LevelObjectTest, AnActionProxyActsOnTheBreakOfItsOwnObjectOnly) {
    engine::GameObject* crate = Object("Crate");
    auto* own = crate->AddComponent<DestroyableObject>();
    auto* proxy = crate->AddComponent<ActionProxy>();
    engine::GameObject* reward = Object("Reward");
    reward->SetActive(false);
    proxy->m_showObjects = {RefTo(reward)};
    int fired = 0;
    const engine::Subscription firings = proxy->m_customEvents.Subscribe([&fired] { ++fired; });
    auto* other = Object("OtherCrate")->AddComponent<DestroyableObject>();
    // Breaking a crate the proxy does not sit on must leave both its event and its hidden reward
    // alone.
    other->Break();
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(reward->activeSelf());
    own->Break();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(reward->activeSelf());
}

// One visitor and one filter setting. The visitor's tag and identifier are set independently, so a
// case can carry the wrong kind of mark and show that the filter ignores it.
struct ProxyCase {
    const char* name;
    OnCollisionProxy::TriggerType type;
    bool taggedPlayer;
    int identifier;  // -1: no TriggerableObject
    bool expected;
};
// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of its
// raw bytes.
void PrintTo(const ProxyCase& c, std::ostream* out) { *out << c.name; }

class CollisionProxyTest : public LevelObjectTest, public ::testing::WithParamInterface<ProxyCase> {};

// Sends the same visitor through both the trigger and the collision callback, because one filter
// has to govern both. The callbacks are called directly, so no physics step is needed and each
// event can fire at most once.
TEST_P(CollisionProxyTest, AnnouncesOnlyWhatItsFilterAccepts) {
    const ProxyCase& c = GetParam();
    auto* proxy = Object("Hammer")->AddComponent<OnCollisionProxy>();
    proxy->m_triggerType = c.type;
    // Set in every case, even where the filter does not use it. So identifier 4 matches and 3 does
    // not, while "OtherForPlayer" has the matching 4 and is still refused for lacking the tag.
    proxy->m_identifierIndex = 4;
    engine::GameObject* visitor = Object("Visitor");
    if (c.taggedPlayer) visitor->SetTag("Player");
    // A negative identifier leaves the component off altogether, which is different from having
    // one with another number.
    if (c.identifier >= 0) visitor->AddComponent<TriggerableObject>()->m_identifierIndex = c.identifier;
    auto* collider = visitor->AddComponent<engine::SphereCollider>();
    int entries = 0, collisions = 0;
    auto entry = proxy->OnTrigger.Subscribe([&entries](engine::Collider&) { ++entries; });
    auto hit = proxy->OnCollision.Subscribe([&collisions](const engine::Collision&) { ++collisions; });
    proxy->OnTriggerEnter(*collider);
    proxy->OnCollisionEnter(HitBy(*collider));
    EXPECT_EQ(entries, c.expected ? 1 : 0);
    EXPECT_EQ(collisions, c.expected ? 1 : 0);
}

// The last argument turns each case's name into the test's name, so names must be unique and made
// of letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Cases, CollisionProxyTest,
    ::testing::Values(ProxyCase{"AnyObject", OnCollisionProxy::TriggerType::Any, false, -1, true},
                      ProxyCase{"PlayerForPlayer", OnCollisionProxy::TriggerType::Player, true, -1, true},
                      ProxyCase{"OtherForPlayer", OnCollisionProxy::TriggerType::Player, false, 4, false},
                      ProxyCase{"SameIdentifier", OnCollisionProxy::TriggerType::IdentifierIndex, false, 4, true},
                      ProxyCase{"OtherIdentifier", OnCollisionProxy::TriggerType::IdentifierIndex, false, 3, false},
                      ProxyCase{"PlayerForIdentifier", OnCollisionProxy::TriggerType::IdentifierIndex, true, -1,
                                false}),
    [](const ::testing::TestParamInfo<ProxyCase>& info) { return std::string(info.param.name); });

TEST_F(LevelObjectTest, AnOptionalObjectIsPresentInAboutHalfOfTheLoads) {
    int present = 0;
    for (int load = 0; load < 200; ++load) {
        engine::GameObject* object = Object("Optional");
        object->AddComponent<OptionalObject>();
        // The object decides about its presence once it runs, so it needs a frame before it is
        // looked at.
        Frames(1);
        present += object->activeSelf() ? 1 : 0;
        // Clears each load away, so the 200 objects do not pile up in the world.
        engine::Destroy(object);
    }
    // For a fair half, 200 loads give 100 on average with a spread of about 7, so limits 30 away
    // on either side are over four spreads off and chance failures are very rare.
    EXPECT_GT(present, 70);
    EXPECT_LT(present, 130);
}

// ----- event components: each Activate() does its one thing -----

struct EventCase {
    const char* name;
    /// Builds the component on `host` (at the origin) and what it acts on; returns a check of
    /// the effect, run after Activate() and `seconds` of frames.
    std::function<std::function<bool()>(LevelObjectTest& test, engine::GameObject& host)> arrange;
    // Time given to the effect after Activate(); zero for effects that must show without waiting.
    float seconds;
};
void PrintTo(const EventCase& c, std::ostream* out) { *out << c.name; }

// The arrange functions of the cases are free lambdas and cannot use protected members of the
// fixture, so the helpers they need are made public here.
class EventComponentTest : public LevelObjectTest, public ::testing::WithParamInterface<EventCase> {
public:
    using LevelObjectTest::MakePrefab;
    using LevelObjectTest::Object;
    engine::World& World() { return world; }
};

TEST_P(EventComponentTest, DoesItsOneThing) {
    const EventCase& c = GetParam();
    engine::GameObject* host = Object("Host");
    // Arranging also gives back the check, which is evaluated twice: it must be false now and true
    // after Activate(), so a case whose effect already holds beforehand is caught.
    const std::function<bool()> done = c.arrange(static_cast<EventComponentTest&>(*this), *host);
    Frames(1);
    ASSERT_FALSE(done()) << "nothing happens before Activate()";
    // Takes the last component on the host, so an arrange function must add its event component
    // there after anything else; the null check reports a case that does not.
    auto* event = dynamic_cast<EventComponent*>(host->components().back().get());
    ASSERT_NE(event, nullptr);
    event->Activate();
    Seconds(c.seconds);
    EXPECT_TRUE(done());
}

// The cases are typed on the base fixture because the derived one is declared after them. The cast
// is unchecked and is valid only because the test passes itself; any other LevelObjectTest here
// would be undefined behaviour.
EventComponentTest& AsEventTest(LevelObjectTest& test) { return static_cast<EventComponentTest&>(test); }

const EventCase kEventCases[] = {
    {"DestroyObjectAfterItsDelay",
     [](LevelObjectTest& test, engine::GameObject& host) {
         engine::GameObject* target = AsEventTest(test).Object("Target");
         auto* event = host.AddComponent<EventDestroyObject>();
         event->m_objects = {RefTo(target)};
         event->m_delay = 0.5f;
         // A Ref turns empty once its object is destroyed, so it can be tested afterwards; the raw
         // pointer would be left dangling.
         engine::Ref<engine::GameObject> watched(target);
         return std::function<bool()>([watched] { return !watched; });
     },
     0.6f},
    {"PlayParticles",
     [](LevelObjectTest& test, engine::GameObject& host) {
         auto* particles = AsEventTest(test).Object("Smoke")->AddComponent<engine::ParticleSystem>();
         // Stopped first, or the check could already be true before Activate().
         particles->Stop();
         host.AddComponent<EventPlayParticles>()->m_particles = {engine::Ref<engine::ParticleSystem>(particles)};
         return std::function<bool()>([particles] { return particles->IsPlaying(); });
     },
     0.0f},
    {"PlayAnimationByClipName",
     [](LevelObjectTest& test, engine::GameObject& host) {
         auto* animation = AsEventTest(test).Object("Door")->AddComponent<engine::Animation>();
         // Keeps the animation from starting by itself, so only the event can make the clip play.
         animation->playAutomatically = false;
         auto clip = std::make_shared<engine::AnimationClip>("DoorOpen");
         auto* event = host.AddComponent<EventPlayAnimation>();
         event->m_animation = engine::Ref<engine::Animation>(animation);
         // The clip is given to the event alone and never added to the Animation here, so the
         // event has to see that it can be played by its name.
         event->m_animationClip = clip;
         return std::function<bool()>([animation] { return animation->IsPlaying("DoorOpen"); });
     },
     0.0f},
    {"SpawnACopyAtThePointPlusOffset",
     [](LevelObjectTest& test, engine::GameObject& host) {
         engine::GameObject* point = AsEventTest(test).Object("SpawnPoint", engine::Vec3(1.0f, 0.0f, 2.0f));
         auto* event = host.AddComponent<EventSpawnObject>();
         event->m_spawnObject = EventComponentTest::MakePrefab("templates/Ball",
                                                               engine::Json::parse(R"({"name": "Ball"})"));
         event->m_spawnPos = engine::Ref<engine::Transform>(&point->transform());
         // The copy is expected at the sum of the two: (1, 0, 2) + (0, 3, 0) = (1, 3, 2).
         event->m_spawnOffset = engine::Vec3(0.0f, 3.0f, 0.0f);
         engine::World* world = &AsEventTest(test).World();
         return std::function<bool()>([world] {
             const engine::GameObject* ball = world->Find("Ball");
             // There is no ball before Activate(), so the lookup may give null and is tested
             // before the position is read.
             return ball && glm::distance(ball->transform().position(), engine::Vec3(1.0f, 3.0f, 2.0f)) < 1e-4f;
         });
     },
     0.0f},
    {"ExplosionPushesBodiesInItsRadiusOnly",
     [](LevelObjectTest& test, engine::GameObject& host) {
         // Makes a small body on the x axis without gravity, so that any movement comes from the
         // explosion.
         auto body = [&test](const char* name, float x) {
             engine::GameObject* object = AsEventTest(test).Object(name, engine::Vec3(x, 0.0f, 0.0f));
             object->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
             auto* rigidbody = object->AddComponent<engine::Rigidbody>();
             rigidbody->SetUseGravity(false);
             return rigidbody;
         };
         engine::Rigidbody* near = body("Near", 2.0f);
         engine::Rigidbody* far = body("Far", 6.0f);
         // With a radius of 3 around the origin, the body at x = 2 is inside, while the one at x =
         // 6 is clear of it even by its own 0.3 radius.
         host.AddComponent<EventPhysicExplosion>();  // radius 3, force 100
         // The far body is compared exactly because it must not have been touched at all; the near
         // one only has to be pushed noticeably outwards.
         return std::function<bool()>(
             [near, far] { return near->transform().position().x > 2.05f && far->transform().position().x == 6.0f; });
     },
     0.2f},
};

INSTANTIATE_TEST_SUITE_P(Components, EventComponentTest, ::testing::ValuesIn(kEventCases),
                         [](const ::testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

// ----- the autopilot's path -----

struct BearingCase {
    const char* name;
    std::vector<engine::Vec3> waypoints;
    engine::Vec3 position;
    float yaw;
    float offsetRight;
};
void PrintTo(const BearingCase& c, std::ostream* out) { *out << c.name; }

// BearingOf() works from its arguments alone, so these cases need no world and no level fixture.
class AutopilotPathTest : public ::testing::TestWithParam<BearingCase> {};

TEST_P(AutopilotPathTest, GivesTheHeadingOfTheNearestLegAndTheOffsetToItsRight) {
    const BearingCase& c = GetParam();
    const AutopilotPath::Bearing bearing = AutopilotPath::BearingOf(c.waypoints, c.position);
    EXPECT_NEAR(bearing.yaw, c.yaw, 1e-3f);
    EXPECT_NEAR(bearing.offsetRight, c.offsetRight, 1e-3f);
}

// Ten units along +z, then a right turn and ten along +x, with the corner at (0, 0, 10).
const std::vector<engine::Vec3> kTurnRight = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};

// At (6, 0, 9) the second leg is 1 away and the first 6, so the yaw is 90; right of +x is -z,
// hence +1. At (0, 0, 10.5) both legs are 0.5 away, at their shared corner, and the later one must
// win: yaw 90, and 0.5 to its left. Heading along -x turns right into +z, so z = 2 gives +2. With
// no waypoints the offset is simply x.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutopilotPathTest,
    ::testing::Values(BearingCase{"NoPathIsTheZAxis", {}, {1.5f, 0, 4}, 0.0f, 1.5f},
                      BearingCase{"OnTheFirstLegLeftOfIt", kTurnRight, {-1, 0, 4}, 0.0f, -1.0f},
                      BearingCase{"OnTheSecondLegAfterTheTurn", kTurnRight, {6, 0, 9}, 90.0f, 1.0f},
                      BearingCase{"JustPastTheCornerTakesTheNextLeg", kTurnRight, {0, 0, 10.5f}, 90.0f, -0.5f},
                      BearingCase{"BackwardsAlongMinusX", {{0, 0, 0}, {-10, 0, 0}}, {-4, 0, 2}, -90.0f, 2.0f}),
    [](const ::testing::TestParamInfo<BearingCase>& info) { return std::string(info.param.name); });

}  // namespace
