// Physics props: kicked props and their one report, breakables and the dash, carried objects,
// solid walls that push the player back, and the push, velocity and force helpers.
#include "engine/audio/AudioClip.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "game/level/AddAngularForceOnCollision.h"
#include "game/level/AddForceOnEnable.h"
#include "game/level/CarriableObject.h"
#include "game/level/ChangeVelocityOnArea.h"
#include "game/level/DestroyableObject.h"
#include "game/level/PhysicObject.h"
#include "game/level/PushObjectsOnArea.h"
#include "game/level/StaticObject.h"
#include "game/progress/SaveData.h"
#include "tests/game/level/LevelObjectTestSupport.h"

using namespace tromble;
using tromble::testing::kFrame;
using tromble::testing::LevelObjectTest;

namespace {

// The three missions of the level used in this file, as type, subtype and amount. Two cans and
// three bottles are more than the single report the tests below expect, so one count leaves the
// mission open and a second would show.
const MissionDefinition kFinishMission(MissionType::FinishLevel, MissionSubType::None, 0);
const MissionDefinition kTwoCans(MissionType::Physics, MissionSubType::Physics_SodaCan, 2);
const MissionDefinition kWineDash(MissionType::Dash, MissionSubType::Dash_WineBottle, 3);

// ----- kicked props -----

class PhysicObjectTest : public LevelObjectTest {
protected:
    void SetUp() override {
        LevelObjectTest::SetUp();
        // Kicks are tested inside a run. The manager is also what the revive test later reaches
        // through its instance.
        MakeGameManager(GameState::Ingame);
    }
    /// A soda can of mass 1 standing at `position`; armed after its first 0.2 s unless `arm` is false.
    PhysicObject* MakeCan(const engine::Vec3& position, bool arm = true, bool rewindOnRevive = false) {
        // Created inactive, so that the collider, the body and the mission fields are in place
        // when the prop wakes.
        engine::GameObject* object = world.CreateGameObject("SodaCan", false);
        object->transform().SetPosition(position);
        object->AddComponent<engine::BoxCollider>()->SetSize(engine::Vec3(0.3f, 0.5f, 0.3f));
        auto* body = object->AddComponent<engine::Rigidbody>();
        // Most tests have no floor; with gravity the can would fall during the wait and spoil the
        // velocities measured later.
        body->SetUseGravity(false);
        auto* can = object->AddComponent<PhysicObject>();
        can->m_missionObjectType = MissionSubType::Physics_SodaCan;
        can->m_rewindOnRevive = rewindOnRevive;
        object->SetActive(true);
        // Longer than the 0.2 s in which hits are ignored. The star is handed out in this wait
        // too, so a mission manager has to exist before the call if a star is wanted.
        if (arm) Seconds(0.3f);
        return can;
    }
    // Needs the player to have been made first; the pointer below starts out null.
    engine::Collider& PlayerCollider() { return *player->GetComponent<engine::Collider>(); }

    // One definition serves both the saved progress and the mission manager, so the two speak of
    // the same level.
    const LevelDefinition level = MakeLevel({kFinishMission, kTwoCans, kWineDash});
    PlayerCharacter* player = nullptr;
};

// The whole path through real physics: the figure walks into the can, the collision activates it,
// the mission counts and the star goes out.
TEST_F(PhysicObjectTest, AStarredCanKickedByTheWalkingFigureReportsOnceAndFliesAway) {
    MissionManager* missions = MakeMissionManager(level);
    Floor();
    PhysicObject* can = MakeCan(engine::Vec3(0.0f, 0.5f, 2.0f));
    ASSERT_TRUE(can->m_missionStar);
    player = MakePlayer(engine::Vec3(0.0f, 0.5f, 0.0f));
    // Walks 0.05 per frame, or 3 units a second, and stops on contact. The limit of 40 frames
    // allows 2 units, as far as the can's centre, so a missed contact ends the loop and fails
    // below instead of hanging.
    for (int i = 0; i < 40 && !can->m_activated; ++i) {
        player->transform().SetPosition(player->transform().position() + engine::Vec3(0.0f, 0.0f, 0.05f));
        Frames(1);
    }
    EXPECT_TRUE(can->m_activated);
    EXPECT_EQ(Progress(*missions, MissionType::Physics), 1);
    EXPECT_FALSE(can->m_missionStar->activeSelf());
    // The push reaches the body's velocity in the physics step, so frames have to pass before it
    // is read.
    Frames(2);
    EXPECT_GT(can->m_rb->velocity().z, 0.0f);

    // A second and much harder hit would count under the speed rule; the progress stays at 1
    // because the can is already activated.
    can->OnCollisionEnter(HitBy(PlayerCollider(), engine::Vec3(0.0f, 0.0f, 10.0f)));
    EXPECT_EQ(Progress(*missions, MissionType::Physics), 1);
}

TEST_F(PhysicObjectTest, AKickPushesAwayFromThePlayerByTheImpactMultiplier) {
    player = MakePlayer(engine::Vec3(-3.0f, 0.0f, 0.0f));
    PhysicObject* can = MakeCan(engine::Vec3(0.0f));
    can->m_impactMultiplier = 4.0f;
    // No impact speed is given: contact with the player is enough for a kick.
    can->OnCollisionEnter(HitBy(PlayerCollider()));
    Frames(1);
    // The player stands at x = -3 and the can at 0, so the push runs along +X. With mass 1 a
    // multiplier of 4 becomes a velocity of 4.
    EXPECT_NEAR(can->m_rb->velocity().x, 4.0f, 0.1f);
    EXPECT_NEAR(can->m_rb->velocity().z, 0.0f, 0.01f);
}

TEST_F(PhysicObjectTest, TheStarFloatsAboveTheCanUnderItsStarParent) {
    MakeMissionManager(level);
    engine::GameObject* shelf = Object("Shelf", engine::Vec3(5.0f, 2.0f, 0.0f));
    engine::GameObject* object = world.CreateGameObject("SodaCan", false);
    object->transform().SetPosition(engine::Vec3(1.0f, 0.5f, 2.0f));
    // Kinematic, so the can stays where it is while it arms and the star's place can be compared
    // exactly.
    object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* can = object->AddComponent<PhysicObject>();
    can->m_missionObjectType = MissionSubType::Physics_SodaCan;
    can->m_missionStarParent = engine::Ref<engine::Transform>(&shelf->transform());
    can->m_missionStarOffset = 2.0f;
    object->SetActive(true);
    Seconds(0.3f);
    ASSERT_TRUE(can->m_missionStar);
    EXPECT_EQ(can->m_missionStar->transform().parent(), &shelf->transform());
    // The offset counts from the can and not from the parent: 0.5 + 2 = 2.5 in height, at the
    // can's x and z. The shelf at (5, 2, 0) only carries the star in the hierarchy.
    EXPECT_NEAR(glm::distance(can->m_missionStar->transform().position(), engine::Vec3(1.0f, 2.5f, 2.0f)), 0.0f, 1e-4f);
}

TEST_F(PhysicObjectTest, ACanWhoseMissionIsAlreadyCompletedGetsNoStarAndNeverReports) {
    // Saved before the mission manager is made, so the manager already knows the mission as done
    // when the can asks for its star.
    SaveData::SaveLevelMissionCompleted(level, kTwoCans);
    MissionManager* missions = MakeMissionManager(level);
    player = MakePlayer(engine::Vec3(-3.0f, 0.0f, 0.0f));
    PhysicObject* can = MakeCan(engine::Vec3(0.0f));
    EXPECT_FALSE(can->m_missionStar);
    int updates = 0;
    // Counts updates of any mission, because progress that stays at 0 would not reveal a report
    // that was sent and then dropped.
    auto subscription = MissionManager::OnMissionUpdated.Subscribe(
        [&updates](const MissionManager::MissionPair&, bool) { ++updates; });
    can->OnCollisionEnter(HitBy(PlayerCollider(), engine::Vec3(10.0f)));
    // The can still reacts to the kick; only the counting is left out.
    EXPECT_TRUE(can->m_activated);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(Progress(*missions, MissionType::Physics), 0);
}

TEST_F(PhysicObjectTest, ACanThatGotNoStarNeverCountsEvenWhileItsMissionIsOpen) {
    player = MakePlayer(engine::Vec3(-3.0f, 0.0f, 0.0f));
    // Arming happens inside this call, before the manager of the next line exists, so the chance
    // of a star has passed.
    PhysicObject* can = MakeCan(engine::Vec3(0.0f));  // armed before the level had a mission manager
    MissionManager* missions = MakeMissionManager(level);
    ASSERT_FALSE(can->m_missionStar);
    can->OnCollisionEnter(HitBy(PlayerCollider(), engine::Vec3(10.0f)));
    EXPECT_TRUE(can->m_activated);
    // The star decides whether a can counts. That the mission is open at the moment of the kick
    // does not make up for its absence.
    EXPECT_EQ(Progress(*missions, MissionType::Physics), 0);
    EXPECT_FALSE(PairOf(*missions, MissionType::Physics)->Completed);
}

TEST_F(PhysicObjectTest, CollisionsInTheFirstFifthOfASecondAreIgnored) {
    MakeMissionManager(level);
    player = MakePlayer(engine::Vec3(-3.0f, 0.0f, 0.0f));
    // Not armed: no frame has run yet, so the waits below measure from the can's first moment.
    PhysicObject* can = MakeCan(engine::Vec3(0.0f), false);
    engine::GameObject* label = Object("Label");
    can->m_objectsToHideOnCollision = {engine::Ref<engine::GameObject>(label)};
    Seconds(0.15f);
    // At 0.15 s even a fast hit by the player does nothing: nothing is hidden, and the can is not
    // activated.
    can->OnCollisionEnter(HitBy(PlayerCollider(), engine::Vec3(10.0f)));
    EXPECT_TRUE(label->activeSelf());
    EXPECT_FALSE(can->m_activated);
    EXPECT_FALSE(can->m_missionStar);
    // Together 0.25 s, just past the limit. The star appears at the same time as the can begins to
    // accept hits.
    Seconds(0.1f);
    EXPECT_TRUE(can->m_missionStar);
    can->OnCollisionEnter(HitBy(PlayerCollider()));
    EXPECT_FALSE(label->activeSelf());
    EXPECT_TRUE(can->m_activated);
}

// A hit by something other than the player, and whether its speed is enough to count.
struct HardHitCase {
    const char* name;
    float speed;
    bool reports;
};

void PrintTo(const HardHitCase& c, std::ostream* out) { *out << c.name; }

// No player is made in this suite, so nothing here can count as a kick by the figure.
class PhysicObjectHardHitTest : public PhysicObjectTest, public ::testing::WithParamInterface<HardHitCase> {};

TEST_P(PhysicObjectHardHitTest, OnlyHitsFasterThanThreeCountWithoutThePlayer) {
    MissionManager* missions = MakeMissionManager(level);
    PhysicObject* can = MakeCan(engine::Vec3(0.0f));
    engine::GameObject* ball = Object("Ball", engine::Vec3(-2.0f, 0.0f, 0.0f));
    auto* ballCollider = ball->AddComponent<engine::SphereCollider>();
    can->OnCollisionEnter(HitBy(*ballCollider, engine::Vec3(GetParam().speed, 0.0f, 0.0f)));
    // A hit that is too slow leaves the can unactivated as well, so it can still report later.
    EXPECT_EQ(can->m_activated, GetParam().reports);
    EXPECT_EQ(Progress(*missions, MissionType::Physics), GetParam().reports ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Speeds, PhysicObjectHardHitTest,
                         ::testing::Values(HardHitCase{"Gentle", 2.9f, false}, HardHitCase{"Three", 3.0f, false},
                                           HardHitCase{"Hard", 3.1f, true}),
                         [](const ::testing::TestParamInfo<HardHitCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PhysicObjectTest, ARollingBallKnockingAStarredCanOverReportsIt) {
    MissionManager* missions = MakeMissionManager(level);
    // Armed before the ball exists; otherwise the ball could arrive while hits are still ignored.
    PhysicObject* can = MakeCan(engine::Vec3(0.0f));
    engine::GameObject* ball = Object("Ball", engine::Vec3(-3.0f, 0.0f, 0.0f));
    ball->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    // The free gap is 3 - 0.3 - 0.15 = 2.55 units, covered in about a third of a second at 8 units
    // a second, which is also well above the limit of 3.
    body->SetVelocity(engine::Vec3(8.0f, 0.0f, 0.0f));
    Seconds(1.0f);
    EXPECT_TRUE(can->m_activated);
    EXPECT_EQ(Progress(*missions, MissionType::Physics), 1);
}

TEST_F(PhysicObjectTest, AKickDetachesFiresItsEventsAndEveryAcceptedHitSwapsObjects) {
    player = MakePlayer(engine::Vec3(-3.0f, 0.0f, 0.0f));
    PhysicObject* can = MakeCan(engine::Vec3(0.0f));
    engine::GameObject* cap = Object("Cap");
    cap->transform().SetParent(&can->transform(), true);
    engine::GameObject* intact = Object("Intact");
    engine::GameObject* dented = Object("Dented");
    dented->SetActive(false);
    can->m_unparentTransformsOnCollision = {engine::Ref<engine::Transform>(&cap->transform())};
    can->m_objectsToHideOnCollision = {engine::Ref<engine::GameObject>(intact)};
    can->m_objectsToShowOnCollision = {engine::Ref<engine::GameObject>(dented)};
    int kicks = 0;
    const engine::Subscription listener = can->m_customEventsOnCollision.Subscribe([&kicks] { ++kicks; });

    engine::GameObject* wall = Object("Wall");
    // A touch by a wall without any speed is no kick, yet it is accepted: the objects swap, while
    // the cap stays attached and the event stays silent.
    can->OnCollisionEnter(HitBy(*wall->AddComponent<engine::BoxCollider>()));
    EXPECT_FALSE(intact->activeSelf());
    EXPECT_TRUE(dented->activeSelf());
    EXPECT_EQ(cap->transform().parent(), &can->transform());
    EXPECT_EQ(kicks, 0);

    // Follows at once and is still accepted, because this can has no collision clips and so no
    // cooldown.
    can->OnCollisionEnter(HitBy(PlayerCollider()));
    EXPECT_EQ(cap->transform().parent(), nullptr);
    EXPECT_EQ(kicks, 1);
}

TEST_F(PhysicObjectTest, CollisionClipsStartACooldownThatIgnoresHits) {
    player = MakePlayer(engine::Vec3(-3.0f, 0.0f, 0.0f));
    PhysicObject* can = MakeCan(engine::Vec3(0.0f));
    AudioClipData clink;
    // 80 mono samples at 8000 Hz last 10 ms, so the cooldown below comes from the set delay and
    // not from the length of the clip.
    clink.Clip = engine::AudioClip::FromSamples("Clink", engine::PcmSamples{8000, 1, std::vector<std::int16_t>(80)});
    can->m_collisionAudio.Sets = {clink};
    can->m_minDelayBetweenAudioClips = 0.5f;
    int kicks = 0;
    const engine::Subscription listener = can->m_customEventsOnCollision.Subscribe([&kicks] { ++kicks; });
    can->OnCollisionEnter(HitBy(PlayerCollider()));
    EXPECT_FALSE(can->m_canAct);
    // Two hits fall inside the half second, one at once and one after 0.4 s, and neither fires the
    // event.
    can->OnCollisionEnter(HitBy(PlayerCollider()));
    Seconds(0.4f);
    can->OnCollisionEnter(HitBy(PlayerCollider()));
    EXPECT_EQ(kicks, 1);
    // 0.6 s after the first hit the delay of 0.5 s is over, and the next kick is accepted. The
    // ignored hits did not prolong it.
    Seconds(0.2f);
    EXPECT_TRUE(can->m_canAct);
    can->OnCollisionEnter(HitBy(PlayerCollider()));
    EXPECT_EQ(kicks, 2);
}

TEST_F(PhysicObjectTest, AReviveStandsAKickedCanBackAtRestAndItStaysCounted) {
    MissionManager* missions = MakeMissionManager(level);
    GameManager* manager = GameManager::Instance();
    player = MakePlayer(engine::Vec3(-3.0f, 0.0f, 0.0f));
    // The last argument turns on rewinding, which the other tests leave off.
    PhysicObject* can = MakeCan(engine::Vec3(0.0f, 0.0f, 1.0f), true, true);
    engine::GameObject* intact = Object("Intact");
    can->m_objectsToHideOnCollision = {engine::Ref<engine::GameObject>(intact)};
    can->OnCollisionEnter(HitBy(PlayerCollider()));
    Seconds(0.5f);
    // Makes sure that the can has moved away; without this the check for its return would prove
    // nothing.
    ASSERT_GT(glm::distance(can->transform().position(), engine::Vec3(0.0f, 0.0f, 1.0f)), 0.3f);

    player->Die(DeathCause::Hit);
    manager->Revive();
    // Hidden objects come back within the revive itself, before any frame has run. Position and
    // velocity are read two frames later, once physics has stepped.
    EXPECT_TRUE(intact->activeSelf());
    Frames(2);
    EXPECT_NEAR(glm::distance(can->transform().position(), engine::Vec3(0.0f, 0.0f, 1.0f)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(can->m_rb->velocity()), 0.0f, 1e-3f);
    // The can stays activated after the rewind, so kicking it again after a revive cannot count
    // twice.
    EXPECT_TRUE(can->m_activated);
    EXPECT_EQ(Progress(*missions, MissionType::Physics), 1);
}

// ----- breakables -----

class DestroyableObjectTest : public LevelObjectTest {
protected:
    void SetUp() override {
        LevelObjectTest::SetUp();
        MakeGameManager(GameState::Ingame);
        // Five units away from the bottle at the origin, so physics does not start a touch of its
        // own; the tests deliver them by hand.
        player = MakePlayer(engine::Vec3(-5.0f, 0.0f, 0.0f));
        // The event is static and fires for any breakable, so the counter is a plain total and the
        // handler ignores which object broke.
        subscription = DestroyableObject::OnDestroy.Subscribe([this](DestroyableObject&) { ++breaks; });
    }
    // By default the object stays after breaking, which lets a test break it more than once. As
    // with the cans, the mission manager has to come first for a star to appear.
    DestroyableObject* MakeBottle(DestroyableObject::DestroyType type, bool destroyOnBreak = false) {
        engine::GameObject* object = world.CreateGameObject("WineBottle", false);
        object->AddComponent<engine::BoxCollider>();
        auto* bottle = object->AddComponent<DestroyableObject>();
        bottle->m_type = type;
        bottle->m_destroyOnBreak = destroyOnBreak;
        bottle->m_missionObjectType = MissionSubType::Dash_WineBottle;
        // Activation comes after the fields are set, and the single frame after it lets the object
        // start.
        object->SetActive(true);
        Frames(1);
        return bottle;
    }

    const LevelDefinition level = MakeLevel({kFinishMission, kTwoCans, kWineDash});
    PlayerCharacter* player = nullptr;
    int breaks = 0;
    // Declared after the counter and therefore destroyed before it, so the handler's target
    // outlives the subscription.
    engine::Subscription subscription;
};

// A break type, whether the player dashes, and whether the touch should break it.
struct BreakCase {
    const char* name;
    DestroyableObject::DestroyType type;
    bool dashing;
    bool breaks;
};

void PrintTo(const BreakCase& c, std::ostream* out) { *out << c.name; }

class DestroyableRuleTest : public DestroyableObjectTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(DestroyableRuleTest, ThePlayersTouchBreaksItByItsType) {
    DestroyableObject* bottle = MakeBottle(GetParam().type);
    player->InSpecial = GetParam().dashing;
    // Calls the rule directly with the player's object, so the outcome depends on type and dash
    // flag and not on how a contact arises.
    bottle->Trigger(&player->gameObject());
    EXPECT_EQ(breaks, GetParam().breaks ? 1 : 0);
}

// All six combinations: All breaks either way, OnlySpecial needs the dash, and OnlyTouch refuses
// it, so a dash does not count as a touch for that type.
INSTANTIATE_TEST_SUITE_P(
    Rules, DestroyableRuleTest,
    ::testing::Values(BreakCase{"AllWalking", DestroyableObject::DestroyType::All, false, true},
                      BreakCase{"AllDashing", DestroyableObject::DestroyType::All, true, true},
                      BreakCase{"OnlyTouchWalking", DestroyableObject::DestroyType::OnlyTouch, false, true},
                      BreakCase{"OnlyTouchDashing", DestroyableObject::DestroyType::OnlyTouch, true, false},
                      BreakCase{"OnlySpecialWalking", DestroyableObject::DestroyType::OnlySpecial, false, false},
                      BreakCase{"OnlySpecialDashing", DestroyableObject::DestroyType::OnlySpecial, true, true}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

TEST_F(DestroyableObjectTest, SomethingElseTouchingItBreaksNothing) {
    DestroyableObject* bottle = MakeBottle(DestroyableObject::DestroyType::All);
    engine::GameObject* ball = Object("Ball");
    bottle->Trigger(ball);
    // A speed of 20 would count for a kicked can; breakables have no such rule and look only at
    // the player.
    bottle->OnCollisionEnter(HitBy(*ball->AddComponent<engine::SphereCollider>(), engine::Vec3(20.0f)));
    EXPECT_EQ(breaks, 0);
}

TEST_F(DestroyableObjectTest, ADashThroughABottleBreaksItAndReportsADashMission) {
    MissionManager* missions = MakeMissionManager(level);
    DestroyableObject* bottle = MakeBottle(DestroyableObject::DestroyType::OnlySpecial, true);
    ASSERT_TRUE(bottle->m_missionStar);
    player->InSpecial = true;
    // Goes in through the trigger callback, so the way from the collider to the player's object is
    // covered too.
    bottle->OnTriggerEnter(*player->GetComponent<engine::Collider>());
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(Progress(*missions, MissionType::Dash), 1);
    EXPECT_FALSE(bottle->m_missionStar->activeSelf());
    // Breaking switches the object off and does not destroy it here, which is why its fields can
    // still be read.
    EXPECT_FALSE(bottle->gameObject().activeSelf());
}

TEST_F(DestroyableObjectTest, AKeptBreakableBreaksAgainButReportsOnce) {
    MissionManager* missions = MakeMissionManager(level);
    DestroyableObject* box = MakeBottle(DestroyableObject::DestroyType::All);
    // Called directly, so the type rule and the player are not involved. The event fires for both
    // breaks, but the mission counts the first one only.
    box->Break();
    box->Break();
    EXPECT_EQ(breaks, 2);
    EXPECT_TRUE(box->gameObject().activeSelf());
    EXPECT_EQ(Progress(*missions, MissionType::Dash), 1);
}

TEST_F(DestroyableObjectTest, ItsBurstIsCopiedUnderItAndStaysBehindWhenPlayed) {
    engine::GameObject* object = world.CreateGameObject("Crate", false);
    object->transform().SetPosition(engine::Vec3(2.0f, 1.0f, 0.0f));
    // Turned by 45 degrees so that a burst inheriting the crate's rotation would be noticed.
    object->transform().SetEulerAngles(engine::Vec3(0.0f, 45.0f, 0.0f));
    auto* crate = object->AddComponent<DestroyableObject>();
    crate->m_destroyOnBreak = true;
    // A small burst with one hidden object, one idle particle system and a red tint. The "@"
    // entries refer to the children by id, so the copy has to point at its own children.
    crate->m_explosionEffectPrefab.prefab = MakePrefab("templates/Burst", engine::Json::parse(R"({
        "name": "Burst", "components": [{"type": "ExplosionEffect", "m_tintParticles": [1, 0, 0],
            "m_objectsToShow": ["@debris"], "m_particlesToPlay": ["@sparks"]}],
        "children": [{"id": "debris", "name": "Debris", "active": false},
                     {"id": "sparks", "name": "Sparks", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}]})"));
    // The prefab must be set before this: the copy is made when the crate starts, long before it
    // breaks.
    object->SetActive(true);
    Frames(1);
    ExplosionEffect* burst = crate->m_explosionEffect.Get();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->transform().parent(), &object->transform());
    EXPECT_NEAR(glm::distance(burst->transform().position(), engine::Vec3(2.0f, 1.0f, 0.0f)), 0.0f, 1e-5f);
    // The copy takes the crate's place but not its rotation; its world yaw stays 0 under a parent
    // turned by 45.
    EXPECT_NEAR(burst->transform().eulerAngles().y, 0.0f, 1e-3f);

    crate->Break();
    EXPECT_FALSE(object->activeSelf());
    // The burst has to leave the crate, since a child of an inactive object is inactive as well
    // and would vanish with it.
    EXPECT_EQ(burst->transform().parent(), nullptr);
    EXPECT_TRUE(burst->gameObject().activeInHierarchy());
    ASSERT_EQ(burst->m_objectsToShow.size(), 1u);
    EXPECT_TRUE(burst->m_objectsToShow[0]->activeSelf());
    engine::ParticleSystem* sparks = burst->m_particlesToPlay.at(0).Get();
    ASSERT_NE(sparks, nullptr);
    EXPECT_TRUE(sparks->IsPlaying());
    // The tint has three components and arrives with an alpha of 1, so the burst's colour is
    // written into the particle material.
    EXPECT_EQ(sparks->material.color, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

// ----- carried objects -----

class CarriableObjectTest : public LevelObjectTest {
protected:
    void SetUp() override {
        LevelObjectTest::SetUp();
        manager = MakeGameManager(GameState::Ingame);
        player = MakePlayer(engine::Vec3(0.0f));
    }
    // Builds a trigger volume that is still inactive, fills in the fields and then wakes it.
    // Shields made this way all feed the same counter.
    CarriableObject* MakeShield(const engine::Vec3& position, bool enabledOnStart = true) {
        engine::GameObject* volume = TriggerVolume("Shield", position, engine::Vec3(1.0f));
        auto* shield = volume->AddComponent<CarriableObject>();
        shield->m_enabledOnStart = enabledOnStart;
        shield->m_carryOffset = engine::Vec3(0.0f, 2.0f, 0.0f);
        // Kept in the fixture so that listeners of several shields last until the end of the test.
        carries.push_back(shield->m_customEventOnCarry.Subscribe([this] { ++carried; }));
        volume->SetActive(true);
        Frames(1);
        return shield;
    }
    engine::Collider& PlayerCollider() { return *player->GetComponent<engine::Collider>(); }

    GameManager* manager = nullptr;
    PlayerCharacter* player = nullptr;
    int carried = 0;
    std::vector<engine::Subscription> carries;
};

TEST_F(CarriableObjectTest, WalkingIntoItPicksItUpAndItBobsAboveTheFigure) {
    CarriableObject* shield = MakeShield(engine::Vec3(0.0f, 0.0f, 3.0f));
    engine::GameObject* stand = Object("Stand");
    shield->m_hideObjects = {engine::Ref<engine::GameObject>(stand)};
    // Moves the figure into the volume, so the pick-up comes from a real trigger contact and not
    // from a direct call.
    player->transform().SetPosition(engine::Vec3(0.0f, 0.0f, 3.0f));
    Frames(2);
    ASSERT_TRUE(shield->m_activated);
    EXPECT_TRUE(player->IsCarryingObject);
    EXPECT_EQ(player->CarryObject.Get(), shield);
    EXPECT_EQ(carried, 1);
    EXPECT_FALSE(stand->activeSelf());
    // Being carried shrinks it to half its size.
    EXPECT_FLOAT_EQ(shield->transform().localScale().x, 0.5f);

    player->transform().SetPosition(engine::Vec3(4.0f, 0.0f, 0.0f));
    Frames(3);
    // The shield swings by up to 0.5 around the carry offset, so between 1.5 and 2.5 above the
    // figure. One frame changes the swing by at most 0.5 / 60, about 0.008, so the tolerance of
    // 0.02 absorbs a time read one frame apart.
    const float bob = 0.5f * std::sin(engine::Time::TimeSinceLevelLoad());
    const engine::Vec3 at = shield->transform().position();
    EXPECT_NEAR(at.x, 4.0f, 1e-4f);
    EXPECT_NEAR(at.z, 0.0f, 1e-4f);
    EXPECT_NEAR(at.y, 2.0f + bob, 0.02f);

    player->EndCarry();
    EXPECT_FALSE(player->IsCarryingObject);
    // Taken while the object still exists: ending the carry releases the figure at once, but the
    // object goes with the next frame.
    const engine::Ref<CarriableObject> handle(shield);
    Frames(1);
    EXPECT_FALSE(handle);
}

TEST_F(CarriableObjectTest, APickUpThatIsRefusedLeavesItForLater) {
    CarriableObject* first = MakeShield(engine::Vec3(10.0f, 0.0f, 0.0f));
    // Starts the carry from ten units away; this call needs no contact.
    first->StartCarry();
    ASSERT_TRUE(first->m_activated);

    CarriableObject* second = MakeShield(engine::Vec3(0.0f, 0.0f, 3.0f));
    // First refusal: the hands are full. The shield stays inactive and the carried object is not
    // replaced.
    second->OnTriggerEnter(PlayerCollider());
    EXPECT_FALSE(second->m_activated);
    EXPECT_EQ(player->CarryObject.Get(), first);

    CarriableObject* locked = MakeShield(engine::Vec3(0.0f, 0.0f, -3.0f), false);
    // Frees the hands, so the only thing left to refuse the next shield is its own lock.
    player->EndCarry();
    Frames(1);
    locked->OnTriggerEnter(PlayerCollider());
    EXPECT_FALSE(locked->m_activated);
    manager->SetGameState(GameState::InCutscene);
    // Third refusal: outside the run even a direct start is turned down.
    second->StartCarry();
    EXPECT_FALSE(second->m_activated);

    manager->SetGameState(GameState::Ingame);
    // The same shield that was refused is taken once it is pickable and the run goes on, so a
    // refusal leaves no trace.
    locked->SetPickable(true);
    locked->OnTriggerEnter(PlayerCollider());
    EXPECT_TRUE(locked->m_activated);
    EXPECT_FALSE(second->m_activated);
}

TEST_F(CarriableObjectTest, ItsHighlightPlaysOnlyWhileNothingIsCarried) {
    CarriableObject* shield = MakeShield(engine::Vec3(0.0f, 0.0f, 3.0f));
    engine::GameObject* glow = Object("Glow");
    glow->transform().SetParent(&shield->transform(), true);
    auto* particles = glow->AddComponent<engine::ParticleSystem>();
    // Stopped by hand, so that playing in the next frame can only come from the shield.
    particles->Stop();
    shield->m_highlightParticle = engine::Ref<engine::ParticleSystem>(particles);
    Frames(1);
    EXPECT_TRUE(particles->IsPlaying());
    CarriableObject* other = MakeShield(engine::Vec3(10.0f, 0.0f, 0.0f));
    // Carrying a different object silences this shield's highlight, although this shield itself
    // has not changed.
    other->StartCarry();
    Frames(1);
    EXPECT_FALSE(particles->IsPlaying());
    player->EndCarry();
    Frames(2);
    shield->StartCarry();
    Frames(1);
    // Once picked up itself, the shield no longer holds a highlight, so it cannot start again
    // while carried.
    EXPECT_FALSE(shield->m_highlightParticle);
}

// ----- walls -----

class StaticObjectTest : public LevelObjectTest {
protected:
    void SetUp() override {
        LevelObjectTest::SetUp();
        manager = MakeGameManager(GameState::Ingame);
        player = MakePlayer(engine::Vec3(0.0f));
        // Far from the player: the contacts below are handed to it directly.
        engine::GameObject* object = Object("Wall", engine::Vec3(0.0f, 0.0f, 5.0f));
        object->AddComponent<engine::BoxCollider>();
        object->AddComponent<engine::Rigidbody>();
        wall = object->AddComponent<StaticObject>();
        Frames(1);
    }
    /// The player's collider touching the wall with the contact normal pointing into the wall.
    engine::Collision Touch() {
        engine::Collision collision = HitBy(*player->GetComponent<engine::Collider>());
        // Both vectors lie along +Z and neither has length 1, yet the push expected below is
        // exactly 0.1 per frame, so it does not grow with them.
        collision.contacts.push_back(
            {engine::Vec3(0.0f, 0.0f, 0.5f), engine::Vec3(0.0f, 0.0f, 2.0f), nullptr, nullptr});
        return collision;
    }

    GameManager* manager = nullptr;
    PlayerCharacter* player = nullptr;
    StaticObject* wall = nullptr;
};

// The object was made with a plain body and no layer, so what is checked here was set by the
// component as it started.
TEST_F(StaticObjectTest, ItMovesToItsLayerAndFreezesItsBody) {
    EXPECT_EQ(wall->gameObject().layer(), engine::Layers::NameToLayer("StaticObject"));
    auto* body = wall->GetComponent<engine::Rigidbody>();
    EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::FreezeAll);
    EXPECT_EQ(body->collisionDetectionMode(), engine::CollisionDetectionMode::Continuous);
}

TEST_F(StaticObjectTest, ATouchingPlayerIsPushedBackATenthPerFrameAndStopsDashing) {
    wall->OnCollisionEnter(Touch());
    // One enter and one stay are enough: the push then goes on by itself from frame to frame until
    // the exit arrives.
    wall->OnCollisionStay(Touch());
    player->InSpecial = true;
    Frames(3);
    // The normal points into the wall along +Z, so the player goes the other way: 3 * 0.1 = 0.3
    // along -Z.
    EXPECT_NEAR(player->transform().position().z, -0.3f, 1e-4f);
    EXPECT_FALSE(player->InSpecial);
    wall->OnCollisionExit(Touch());
    Frames(2);
    // No further movement after the exit, and no return of the player either.
    EXPECT_NEAR(player->transform().position().z, -0.3f, 1e-4f);
}

TEST_F(StaticObjectTest, OutsideTheRunNothingIsPushed) {
    wall->OnCollisionEnter(Touch());
    wall->OnCollisionStay(Touch());
    // The touch is already registered when the run stops. It causes no push during the wait, and
    // none after the return to the run, so the old contact is not taken up again.
    manager->SetGameState(GameState::WaitingForRevive);
    Frames(2);
    manager->SetGameState(GameState::Ingame);
    Frames(2);
    EXPECT_FLOAT_EQ(player->transform().position().z, 0.0f);
}

TEST_F(StaticObjectTest, TheBumpSoundPlaysAtMostOnceASecond) {
    // Lets more than a second pass first, so that the first touch is due for a sound; a timer at 0
    // marks one that was played.
    Seconds(1.1f);
    wall->OnCollisionEnter(Touch());
    EXPECT_FLOAT_EQ(wall->m_audioTimer, 0.0f);
    Seconds(0.5f);
    wall->OnCollisionEnter(Touch());
    // Half a second later the touch leaves the timer running, so nothing was played and the wait
    // was not restarted.
    EXPECT_GT(wall->m_audioTimer, 0.4f);
    // 0.5 + 0.6 = 1.1 s since the last sound, so this touch plays and sets the timer back.
    Seconds(0.6f);
    wall->OnCollisionEnter(Touch());
    EXPECT_FLOAT_EQ(wall->m_audioTimer, 0.0f);
}

// ----- areas and forces -----

class AreaTest : public LevelObjectTest {};

TEST_F(AreaTest, APushAreaMovesWhatStandsInItAfterTheUpdates) {
    PlayerCharacter* player = MakePlayer(engine::Vec3(0.0f, 0.0f, -5.0f));
    engine::GameObject* volume = TriggerVolume("Wind", engine::Vec3(0.0f), engine::Vec3(20.0f, 2.0f, 2.0f));
    auto* area = volume->AddComponent<PushObjectsOnArea>();
    area->m_pushForce = engine::Vec3(6.0f, 0.0f, 0.0f);
    // Leaf, rock and player are at z = -5, outside a volume that reaches only to z = -1. Their
    // entries are handed in below, so physics cannot add or remove any.
    engine::GameObject* leaf = Object("Leaf", engine::Vec3(0.0f, 0.0f, -5.0f));
    auto* leafCollider = leaf->AddComponent<engine::SphereCollider>();
    engine::GameObject* rock = Object("Rock", engine::Vec3(0.0f, 0.0f, -5.0f));
    auto* rockCollider = rock->AddComponent<engine::SphereCollider>();
    area->m_ignoreObjects = {engine::Ref<engine::GameObject>(rock)};
    volume->SetActive(true);

    area->OnTriggerEnter(*player->GetComponent<engine::Collider>());
    // A second entry of the same object is dropped. Kept twice, the player would be pushed at
    // double speed.
    area->OnTriggerEnter(*player->GetComponent<engine::Collider>());
    area->OnTriggerEnter(*leafCollider);
    area->OnTriggerEnter(*rockCollider);
    // The player and the leaf; the ignored rock is not taken in.
    EXPECT_EQ(area->m_objectsInArea.size(), 2u);
    Frames(6);
    // 6 units a second over 6 frames is 6 * 6 / 60 = 0.6. The force acts as a speed on the
    // position, so objects without a body move too.
    EXPECT_NEAR(player->transform().position().x, 0.6f, 1e-4f);
    EXPECT_NEAR(leaf->transform().position().x, 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(rock->transform().position().x, 0.0f);

    area->OnTriggerExit(*player->GetComponent<engine::Collider>());
    Frames(6);
    EXPECT_NEAR(player->transform().position().x, 0.6f, 1e-4f);
    // Another 0.6 for the leaf, which is still inside, while the player keeps its place after
    // leaving.
    EXPECT_NEAR(leaf->transform().position().x, 1.2f, 1e-4f);

    area->m_onlyAffectPlayer = true;
    area->OnTriggerExit(*leafCollider);  // not selected any more: stays in the set
    EXPECT_EQ(area->m_objectsInArea.size(), 1u);
    // Refused for two reasons now: the rock is on the ignore list and is not the player.
    area->OnTriggerEnter(*rockCollider);
    EXPECT_EQ(area->m_objectsInArea.size(), 1u);
}

TEST_F(AreaTest, APushAreaForgetsObjectsThatWereDestroyed) {
    engine::GameObject* volume = TriggerVolume("Wind", engine::Vec3(0.0f));
    auto* area = volume->AddComponent<PushObjectsOnArea>();
    area->m_pushForce = engine::Vec3(1.0f, 0.0f, 0.0f);
    volume->SetActive(true);
    engine::GameObject* leaf = Object("Leaf");
    area->OnTriggerEnter(*leaf->AddComponent<engine::SphereCollider>());
    // Destroyed without leaving the area, so no exit tells the area about it.
    engine::Destroy(leaf);
    Frames(3);
    // The entry itself stays in the list with an empty handle, and the frames above passed over
    // it. Code that walks this list has to expect such entries.
    EXPECT_FALSE(area->m_objectsInArea.front());
}

TEST_F(AreaTest, AVelocityAreaSetsTheVelocityOfBodiesOnTheEnteringObject) {
    engine::GameObject* volume = TriggerVolume("Ramp", engine::Vec3(0.0f, 0.0f, 3.0f));
    auto* area = volume->AddComponent<ChangeVelocityOnArea>();
    area->m_velocity = engine::Vec3(0.0f, 5.0f, 2.0f);
    volume->SetActive(true);
    engine::GameObject* ball = Object("Ball");
    ball->AddComponent<engine::SphereCollider>();
    auto* ballBody = ball->AddComponent<engine::Rigidbody>();
    ballBody->SetUseGravity(false);
    // Heads for the area at z = 3 and enters it within the 0.2 s through a real contact.
    ballBody->SetVelocity(engine::Vec3(0.0f, 0.0f, 10.0f));
    engine::GameObject* ignored = Object("Ignored", engine::Vec3(2.0f, 0.0f, 0.0f));
    ignored->AddComponent<engine::SphereCollider>();
    auto* ignoredBody = ignored->AddComponent<engine::Rigidbody>();
    ignoredBody->SetUseGravity(false);
    area->m_ignoreObjects = {engine::Ref<engine::GameObject>(ignored)};
    Frames(1);
    // Handed in directly, since this body stands still beside the path and would not enter by
    // itself.
    area->OnTriggerEnter(*ignored->GetComponent<engine::Collider>());
    Seconds(0.2f);
    // The old 10 along Z is gone and not added to: the area sets the velocity and does not push.
    // Without gravity it stays as set until it is read.
    EXPECT_NEAR(glm::distance(ballBody->velocity(), engine::Vec3(0.0f, 5.0f, 2.0f)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(ignoredBody->velocity()), 0.0f, 1e-4f);
}

TEST_F(AreaTest, AForceOnEnableTurnsItsDirectionIntoWorldAxes) {
    // Built inactive, because the force acts on activation and needs its body, strength and
    // direction by then.
    engine::GameObject* object = world.CreateGameObject("Cork", false);
    object->transform().SetEulerAngles(engine::Vec3(0.0f, 90.0f, 0.0f));
    object->AddComponent<engine::SphereCollider>();
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    auto* push = object->AddComponent<AddForceOnEnable>();
    push->m_rigidBody = engine::Ref<engine::Rigidbody>(body);
    push->m_forceStrength = 3.0f;
    push->m_forceDirection = engine::Vec3(0.0f, 0.0f, 1.0f);
    object->SetActive(true);
    Frames(1);
    // +Z of an object turned 90 degrees clockwise is world +X.
    EXPECT_NEAR(glm::distance(body->velocity(), engine::Vec3(3.0f, 0.0f, 0.0f)), 0.0f, 1e-3f);

    push->m_AddRandomForce = true;
    // Five draws, since a single random one could meet the bound by chance. Switching the object
    // off and on triggers the force again, and the velocity is cleared first so that the draws do
    // not add up.
    for (int i = 0; i < 5; ++i) {
        body->SetVelocity(engine::Vec3(0.0f));
        object->SetActive(false);
        object->SetActive(true);
        Frames(1);
        const engine::Vec3 v = body->velocity();
        // The bound holds per axis and not for the length, which could reach 3 * sqrt(3), about
        // 5.2.
        EXPECT_LE(std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}), 3.0f + 1e-3f);
        EXPECT_GT(glm::length(v), 0.0f);
    }
}

TEST_F(AreaTest, AnAngularKickLiftsAndSpinsOnAnyHitButTheGround) {
    engine::GameObject* object = world.CreateGameObject("Toy", false);
    object->AddComponent<engine::SphereCollider>();
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    // Raised far beyond need, so that the body's limit on spin cannot cut the kick down before it
    // is measured.
    body->SetMaxAngularVelocity(100000.0f);
    auto* kick = object->AddComponent<AddAngularForceOnCollision>();
    object->SetActive(true);
    Frames(1);
    engine::GameObject* ground = Object("Ground", engine::Vec3(0.0f, -20.0f, 0.0f));
    // The tag alone marks the ground. The hit that follows is of the same kind as the wall's later
    // on, so the tag makes the difference.
    ground->SetTag("Ground");
    kick->OnCollisionEnter(HitBy(*ground->AddComponent<engine::BoxCollider>()));
    Frames(1);
    EXPECT_NEAR(glm::length(body->velocity()), 0.0f, 1e-4f);

    engine::GameObject* wall = Object("Wall", engine::Vec3(5.0f, 0.0f, 0.0f));
    kick->OnCollisionEnter(HitBy(*wall->AddComponent<engine::BoxCollider>()));
    Frames(1);
    // The lift is upward although the wall stands to the side, so it does not follow the direction
    // of the hit. The spin is about Z and leaves X at rest.
    EXPECT_GT(body->velocity().y, 0.0f);
    EXPECT_GT(std::abs(body->angularVelocity().z), 10.0f);
    EXPECT_NEAR(body->angularVelocity().x, 0.0f, 1e-3f);
}

}  // namespace
