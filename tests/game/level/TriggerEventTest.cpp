// Trigger volumes that script a level: who sets them off and when, the delayed reactions, the
// one-shot and multi-run rules, slides, animations and the rewind on a revive.
#include <memory>
#include <optional>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MyAudioManager.h"
#include "game/camera/CameraEventSequence.h"
#include "game/level/TriggerEvent.h"
#include "game/level/TriggerableObject.h"
#include "tests/game/level/LevelObjectTestSupport.h"

using namespace tromble;
using tromble::testing::LevelObjectTest;

namespace {

// Builds a small simulated level around a TriggerEvent and checks what it does to the objects,
// player, sounds and animations it refers to. A test configures the trigger, fires it by physics
// contact or by calling OnTriggerEnter or Trigger directly, then steps frames or seconds and looks
// at the result. Activation is immediate while most reactions come later, so the checks before and
// after a time step matter as much as the values. Triggers from MakeTrigger share one firing
// count, which a test has to reset if it fires several and counts them separately. The derived
// fixtures add a table of conditions, a scene with audio, and a player who can die and be revived.
class TriggerEventTest : public LevelObjectTest {
protected:
    /// A trigger at `position` that counts its custom-event firings in `fired`.
    TriggerEvent* MakeTrigger(const engine::Vec3& position = engine::Vec3(0.0f, 0.0f, 5.0f),
                              bool rewindOnRevive = true) {
        engine::GameObject* volume = TriggerVolume("Trigger", position);
        auto* trigger = volume->AddComponent<TriggerEvent>();
        // Set before the volume is activated further down, so whatever runs on activation already
        // sees the chosen value. Fields that tests change on the returned trigger are written
        // after activation.
        trigger->m_rewindOnRevive = rewindOnRevive;
        trigger->m_customEvents.resize(1);
        // The resize above supplies the one event to subscribe to. The subscription goes into the
        // fixture, so it lasts beyond this function and the count keeps working for the rest of
        // the test.
        firings.push_back(trigger->m_customEvents[0].Subscribe([this] { ++fired; }));
        volume->SetActive(true);
        return trigger;
    }
    static engine::Ref<engine::GameObject> RefTo(engine::GameObject* object) {
        return engine::Ref<engine::GameObject>(object);
    }

    // Counts the firings of all triggers made through MakeTrigger in one test, not those of a
    // single trigger.
    int fired = 0;
    std::vector<engine::Subscription> firings;
};

// ----- who sets a trigger off -----

struct ConditionCase {
    // Also becomes the suffix of the generated test name, so it must be unique and contain only
    // letters and digits.
    const char* name;
    GameState state;
    bool triggerableByPlayer;
    bool taggedPlayer;
    std::optional<int> objectIdentifier;  // a TriggerableObject with this identifier
    // An empty list accepts no object, not even one whose identifier is 0.
    std::vector<int> acceptedIdentifiers;
    bool expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on a failure;
// without it the struct would be shown as raw bytes.
void PrintTo(const ConditionCase& c, std::ostream* out) { *out << c.name; }

// Adds the parameter through WithParamInterface because the fixture already brings the test base
// class with it; TestWithParam would bring in a second one.
class TriggerConditionTest : public TriggerEventTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(TriggerConditionTest, DecidesByStateTagAndIdentifier) {
    const ConditionCase& c = GetParam();
    MakeGameManager(c.state);
    TriggerEvent* trigger = MakeTrigger();
    trigger->m_triggerableByPlayer = c.triggerableByPlayer;
    trigger->m_triggerableObjectIdentifiers = c.acceptedIdentifiers;
    engine::GameObject* visitor = Object("Visitor");
    if (c.taggedPlayer) visitor->SetTag("Player");
    // With nullopt the visitor gets no TriggerableObject at all, which is a different case from
    // having identifier 0.
    if (c.objectIdentifier) visitor->AddComponent<TriggerableObject>()->m_identifierIndex = *c.objectIdentifier;
    // Asks for the decision alone: nothing is fired and no frame runs, so the visitor's position
    // plays no part.
    EXPECT_EQ(trigger->ShouldTrigger(*visitor), c.expected);
}

// The first six cases use a visitor tagged as the player and vary the game state or the
// permission; the other five use an untagged one. Identifier 3 is found in {1, 3} and passes,
// while 2 is not and fails. UnmarkedObject pairs a visitor without an identifier with the list
// {0}, so a missing identifier must not be read as 0. The last case shows that an accepted object
// is bound to the game state just as the player is.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerConditionTest,
    ::testing::Values(
        ConditionCase{"PlayerDuringTheRun", GameState::Ingame, true, true, std::nullopt, {}, true},
        ConditionCase{"PlayerInTheIntro", GameState::InCutscene, true, true, std::nullopt, {}, false},
        ConditionCase{"PlayerBeforeTheStart", GameState::WaitingForStart, true, true, std::nullopt, {}, false},
        ConditionCase{"PlayerAtTheEnd", GameState::LevelEnd, true, true, std::nullopt, {}, false},
        ConditionCase{"PlayerWhileDead", GameState::WaitingForRevive, true, true, std::nullopt, {}, false},
        ConditionCase{"PlayerNotAllowed", GameState::Ingame, false, true, std::nullopt, {}, false},
        ConditionCase{"AcceptedObject", GameState::Ingame, true, false, 3, {1, 3}, true},
        ConditionCase{"OtherIdentifier", GameState::Ingame, true, false, 2, {1, 3}, false},
        ConditionCase{"NoAcceptedList", GameState::Ingame, true, false, 0, {}, false},
        ConditionCase{"UnmarkedObject", GameState::Ingame, false, false, std::nullopt, {0}, false},
        ConditionCase{"AcceptedObjectInTheIntro", GameState::InCutscene, true, false, 1, {1}, false}),
    [](const ::testing::TestParamInfo<ConditionCase>& info) { return std::string(info.param.name); });

TEST_F(TriggerEventTest, TheFigureWalkingInFiresItThroughThePhysics) {
    MakeGameManager(GameState::Ingame);
    TriggerEvent* trigger = MakeTrigger(engine::Vec3(0.0f, 0.0f, 3.0f));
    PlayerCharacter* player = MakePlayer(engine::Vec3(0.0f));
    Frames(3);
    // Rules out an overlap at the starting position, so the activation below must come from the
    // move.
    EXPECT_FALSE(trigger->m_activated);
    player->transform().SetPosition(engine::Vec3(0.0f, 0.0f, 3.0f));
    // Leaves time for the physics to report the overlap and for the custom event, which acts in a
    // later frame than the activation. The player stays inside the volume, yet the count must stop
    // at one.
    Frames(3);
    EXPECT_TRUE(trigger->m_activated);
    EXPECT_EQ(fired, 1);
}

TEST_F(TriggerEventTest, OutsideTheRunAnEntryLeavesItUnfired) {
    MakeGameManager(GameState::InCutscene);
    TriggerEvent* trigger = MakeTrigger(engine::Vec3(0.0f, 0.0f, 3.0f));
    PlayerCharacter* player = MakePlayer(engine::Vec3(0.0f));
    Frames(2);
    player->transform().SetPosition(engine::Vec3(0.0f, 0.0f, 3.0f));
    // More frames than the test above needs for a firing, so a count of zero cannot be put down to
    // stopping too early.
    Frames(5);
    EXPECT_FALSE(trigger->m_activated);
    EXPECT_EQ(fired, 0);
}

TEST_F(TriggerEventTest, TriggerableObjectAppliesItsSettingsWhenItStarts) {
    // Created inactive so that the marker's fields can be set before anything on the object
    // starts.
    engine::GameObject* object = world.CreateGameObject("Box", false);
    auto* body = object->AddComponent<engine::Rigidbody>();
    auto* box = object->AddComponent<engine::BoxCollider>();
    auto* marker = object->AddComponent<TriggerableObject>();
    marker->m_isKinematic = false;
    object->SetActive(true);
    // Activating the object is not enough: the collider changes only once a frame has run, when
    // the marker starts.
    EXPECT_FALSE(box->isTrigger());
    Frames(1);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_FALSE(body->isKinematic());
}

// ----- firing -----

TEST_F(TriggerEventTest, ZeroDelaysStillActInALaterFrame) {
    MakeGameManager(GameState::Ingame);
    TriggerEvent* trigger = MakeTrigger();
    engine::GameObject* hidden = Object("Hidden");
    engine::GameObject* shown = Object("Shown");
    shown->SetActive(false);
    trigger->m_hideObjects = {RefTo(hidden)};
    trigger->m_showObjects = {RefTo(shown)};
    trigger->Trigger();
    EXPECT_TRUE(trigger->m_activated);
    // Trigger marks itself activated before it returns, but even a reaction with zero delay has
    // not happened yet. Code that fires a trigger cannot rely on its effects in the same call.
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(hidden->activeSelf());
    Frames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(shown->activeSelf());
}

TEST_F(TriggerEventTest, EachReactionWaitsForItsOwnDelay) {
    MakeGameManager(GameState::Ingame);
    TriggerEvent* trigger = MakeTrigger();
    engine::GameObject* hidden = Object("Hidden");
    trigger->m_hideObjects = {RefTo(hidden)};
    // Both delays count from the call to Trigger rather than one after the other. The checks fall
    // at 0.4, 0.6 and 1.1 seconds: nothing, then the event due at 0.5, then the hiding due at 1.0.
    // Run in sequence, the hiding would not come before 1.5 and the last check would fail.
    trigger->m_delayBeforeHideShowObjects = 1.0f;
    trigger->m_delayBeforeCustomEvents = 0.5f;
    trigger->Trigger();
    Seconds(0.4f);
    EXPECT_EQ(fired, 0);
    Seconds(0.2f);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(hidden->activeSelf());
    Seconds(0.5f);
    EXPECT_FALSE(hidden->activeSelf());
}

TEST_F(TriggerEventTest, AOneShotTriggerFiresOnceAndAMultiRunOneEveryTime) {
    MakeGameManager(GameState::Ingame);
    // Placed well away from the volume, so the only entries are the two made by hand below.
    PlayerCharacter* player = MakePlayer(engine::Vec3(0.0f, 0.0f, -10.0f));
    auto* playerCollider = player->GetComponent<engine::Collider>();
    for (const bool multi : {false, true}) {
        fired = 0;
        TriggerEvent* trigger = MakeTrigger();
        trigger->m_allowMultipleRuns = multi;
        trigger->m_delayBeforeCustomEvents = 0.5f;
        // The entries come at 0 and 0.25 seconds, so their events are due at 0.5 and 0.75, and the
        // pass ends at 1.25. A multi-run trigger must keep both waiting firings and reach two; a
        // one-shot trigger must refuse the second entry even though its first event has not
        // happened yet.
        trigger->OnTriggerEnter(*playerCollider);
        Seconds(0.25f);
        trigger->OnTriggerEnter(*playerCollider);  // again while the first firing still waits
        Seconds(1.0f);
        EXPECT_EQ(fired, multi ? 2 : 1) << (multi ? "multi-run" : "one-shot");
    }
}

TEST_F(TriggerEventTest, FiringStopsTheForcedMoveAndLeavesTheHazardZone) {
    MakeGameManager(GameState::Ingame);
    PlayerCharacter* player = MakePlayer(engine::Vec3(0.0f, 0.0f, -10.0f));
    TriggerEvent* trigger = MakeTrigger();
    player->IsInHazardZone = true;
    player->InSpecial = true;
    // No visitor is passed in and the player stands far from the volume, so the trigger has to
    // reach the player by itself. Both flags must be cleared before the call returns. Stopping the
    // player is the default here, as m_stopPlayerOnTrigger is left alone.
    trigger->Trigger();
    EXPECT_FALSE(player->IsInHazardZone);
    EXPECT_FALSE(player->InSpecial);

    TriggerEvent* gentle = MakeTrigger();
    gentle->m_stopPlayerOnTrigger = false;
    // Raised again because the first trigger cleared it; otherwise the last check could not tell
    // the two triggers apart.
    player->InSpecial = true;
    gentle->Trigger();
    EXPECT_TRUE(player->InSpecial);
}

TEST_F(TriggerEventTest, ASlideMovesEachObjectDirectionTimesSpeedTimesItsTime) {
    MakeGameManager(GameState::Ingame);
    TriggerEvent* trigger = MakeTrigger();
    engine::GameObject* a = Object("A", engine::Vec3(0.0f));
    engine::GameObject* b = Object("B", engine::Vec3(5.0f, 1.0f, 0.0f));
    trigger->m_moveObjects = {RefTo(a), RefTo(b)};
    // Direction 1 along x, times speed 1, times 2 seconds gives an offset of 2 from each object's
    // own start: A goes from 0 to 2 and B from 5 to 7, with B's height unchanged.
    trigger->m_moveDirection = engine::Vec3(1.0f, 0.0f, 0.0f);
    trigger->m_moveSpeed = 1.0f;
    trigger->m_moveTime = 2.0f;
    trigger->m_delayBeforeMove = 0.5f;
    trigger->Trigger();
    Seconds(0.45f);
    EXPECT_FLOAT_EQ(a->transform().position().x, 0.0f);
    // Brings the clock to 3.45 seconds, well past the slide's end at about 2.5. At speed 1 a frame
    // moves an object by one frame's time in units, which is why the tolerances below are
    // multiples of kFrame.
    Seconds(3.0f);
    // About m_moveTime seconds plus one frame of movement, then it stays.
    EXPECT_NEAR(a->transform().position().x, 2.0f, 2.5f * tromble::testing::kFrame);
    EXPECT_NEAR(b->transform().position().x, 7.0f, 2.5f * tromble::testing::kFrame);
    EXPECT_FLOAT_EQ(b->transform().position().y, 1.0f);
    // Compared again a second later to catch a slide that never ends.
    const float settled = a->transform().position().x;
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(a->transform().position().x, settled);
}

TEST_F(TriggerEventTest, FiringActivatesItsCameraSequence) {
    MakeGameManager(GameState::Ingame);
    TriggerEvent* trigger = MakeTrigger();
    auto* sequence = Object("Cutscene")->AddComponent<CameraEventSequence>();
    trigger->m_cameraSequence = engine::Ref<CameraEventSequence>(sequence);
    // Without a camera rig in this scene the sequence only says that it was activated.
    engine::ScopedLogCapture log;
    // The log capture has to exist before this call, since the message is written during it. The
    // quoted text is the name of the object that carries the sequence.
    trigger->Trigger();
    EXPECT_TRUE(log.Contains("'Cutscene'"));
}

// The sounds come from the scene's catalogue through its audio manager (silent device).
class TriggerSoundTest : public TriggerEventTest {
protected:
    void SetUp() override {
        TriggerEventTest::SetUp();
        // Set before the audio objects are created. The catalogue is filled and activated next,
        // then the audio manager with its four sources, and each test makes its trigger last,
        // because the trigger takes its sting from the catalogue.
        engine::Application::SetHeadless(true);
        engine::GameObject* catalogueObject = world.CreateGameObject("Catalogue", false);
        catalogue = catalogueObject->AddComponent<MyAudioManager>();
        catalogue->m_dontDestroyOnLoad = false;
        catalogue->Audio_Treadmill01.Clip = Tone("Treadmill");
        catalogue->Audio_EngineStartsAndFades.Clip = Tone("EngineStartsAndFades");
        catalogue->Audio_DramaticEvent01.Clip = Tone("DramaticEvent");
        catalogueObject->SetActive(true);
        engine::GameObject* audioObject = world.CreateGameObject("AudioManager", false);
        audio = audioObject->AddComponent<AudioManager>();
        audio->m_dontDestroyOnLoad = false;
        audio->m_musicSourcePrimary = engine::Ref<engine::AudioSource>(
            Object("Music")->AddComponent<engine::AudioSource>());
        audio->m_musicSourceSecondary = engine::Ref<engine::AudioSource>(
            Object("Interruption")->AddComponent<engine::AudioSource>());
        audio->m_sfxSourceFlat = engine::Ref<engine::AudioSource>(Object("Flat")->AddComponent<engine::AudioSource>());
        audio->m_sfxSourceWorld = engine::Ref<engine::AudioSource>(
            Object("World")->AddComponent<engine::AudioSource>());
        audioObject->SetActive(true);
        MakeGameManager(GameState::Ingame);
    }
    // The headless flag belongs to the application, not to this fixture, so it would carry over
    // into later tests if it were left on.
    void TearDown() override { engine::Application::SetHeadless(false); }
    static std::shared_ptr<engine::AudioClip> Tone(const char* name) {
        // 24,000 samples at 8,000 a second make three seconds of sound, long enough to be still
        // playing when the tests look at it.
        return engine::AudioClip::FromSamples(name,
                                              engine::PcmSamples{8000, 1, std::vector<std::int16_t>(8000 * 3, 100)});
    }
    /// The pooled source playing `clip`, or null.
    engine::AudioSource* PooledSourcePlaying(const std::shared_ptr<engine::AudioClip>& clip) const {
        // Compares clips by pointer, so the caller must pass the catalogue's own clip, not an
        // equal one. Empty pool entries are passed over, and a source that holds the clip but has
        // stopped does not count.
        for (const auto& pooled : audio->m_aSourcePool)
            if (pooled && pooled->ASource && pooled->ASource->clip == clip && pooled->ASource->IsPlaying())
                return pooled->ASource.Get();
        return nullptr;
    }

    MyAudioManager* catalogue = nullptr;
    AudioManager* audio = nullptr;
};

TEST_F(TriggerSoundTest, FiringPlaysTheTreadmillAtTheTriggerAndTheStingAfterItsDelay) {
    TriggerEvent* trigger = MakeTrigger(engine::Vec3(3.0f, 0.0f, 5.0f));
    // The test never assigns the sting, so this shows that the trigger has filled it in by the
    // time MakeTrigger returns.
    EXPECT_EQ(trigger->m_eventAudio.Clip, catalogue->Audio_DramaticEvent01.Clip) << "the sting is the catalogue's";
    trigger->m_delayBeforeEventAudio = 0.5f;
    trigger->Trigger();
    // Looked up without stepping a frame: the treadmill sound starts inside Trigger and does not
    // wait for the sting's delay.
    engine::AudioSource* treadmill = PooledSourcePlaying(catalogue->Audio_Treadmill01.Clip);
    ASSERT_NE(treadmill, nullptr);
    EXPECT_NEAR(glm::distance(treadmill->transform().position(), engine::Vec3(3.0f, 0.0f, 5.0f)), 0.0f, 1e-4f);
    engine::AudioSource* interruption = audio->m_musicSourceSecondary.Get();
    Seconds(0.4f);
    EXPECT_FALSE(interruption->IsPlaying());
    Seconds(0.2f);
    // At 0.6 seconds the delay of 0.5 has passed. The secondary music source then holds the engine
    // clip, not the clip stored in m_eventAudio.
    EXPECT_EQ(interruption->clip, catalogue->Audio_EngineStartsAndFades.Clip);
    EXPECT_TRUE(interruption->IsPlaying());
}

TEST_F(TriggerSoundTest, ATriggerWithoutAStingInterruptsNothing) {
    TriggerEvent* trigger = MakeTrigger();
    // Cleared after MakeTrigger because the trigger has already taken the catalogue's sting by
    // then.
    trigger->m_eventAudio = AudioClipData{};
    trigger->Trigger();
    Seconds(0.5f);
    EXPECT_FALSE(audio->m_musicSourceSecondary->IsPlaying());
}

// ----- animations and the revive rewind -----

std::shared_ptr<engine::AnimationClip> SlideClip(const char* name) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    // The empty path animates the object that carries the component. Its x runs from 0 to 10 over
    // one second, so the position alone tells the first pose from the last.
    clip->SetCurve("", engine::ClipProperty::LocalPositionX, engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f));
    return clip;
}

engine::Animation* MakeAnimated(engine::World& world, const char* name, bool playing) {
    engine::GameObject* object = world.CreateGameObject(name, false);
    auto* animation = object->AddComponent<engine::Animation>();
    animation->clip = SlideClip(name);
    animation->clips = {animation->clip};
    // Set while the object is still inactive, so activation already finds both the clip and the
    // choice to play it.
    animation->playAutomatically = playing;
    object->SetActive(true);
    return animation;
}

TEST_F(TriggerEventTest, AnimationsPlayAndStopAfterTheirDelay) {
    MakeGameManager(GameState::Ingame);
    TriggerEvent* trigger = MakeTrigger();
    engine::Animation* door = MakeAnimated(world, "Door", false);
    engine::Animation* fan = MakeAnimated(world, "Fan", true);
    // Gives the fan a frame to start, so that there is something to stop.
    Frames(1);
    trigger->m_playAnimations = {engine::Ref<engine::Animation>(door)};
    trigger->m_stopAnimations = {engine::Ref<engine::Animation>(fan)};
    trigger->m_delayBeforePlayStopAnimations = 0.25f;
    trigger->Trigger();
    Seconds(0.2f);
    EXPECT_FALSE(door->IsPlaying());
    EXPECT_TRUE(fan->IsPlaying());
    // Moves from 0.2 to 0.3 seconds, across the delay of 0.25. The clips last one second, so the
    // fan has not simply run out and the door is still under way.
    Seconds(0.1f);
    EXPECT_TRUE(door->IsPlaying());
    EXPECT_FALSE(fan->IsPlaying());
}

TEST_F(TriggerEventTest, SpecificClipsPlayAtOnceByName) {
    MakeGameManager(GameState::Ingame);
    TriggerEvent* trigger = MakeTrigger();
    engine::Animation* lift = MakeAnimated(world, "Lift", false);
    // The lift's own list holds only the clip named Lift, so the trigger must make LiftUp known to
    // the component before it can play it by name. No frame is stepped before the check, as these
    // clips have no delay.
    trigger->m_specificClips = {{engine::Ref<engine::Animation>(lift), SlideClip("LiftUp")}};
    trigger->Trigger();
    EXPECT_TRUE(lift->IsPlaying("LiftUp"));
}

class TriggerReviveTest : public TriggerEventTest {
protected:
    void SetUp() override {
        TriggerEventTest::SetUp();
        manager = MakeGameManager(GameState::Ingame);
        player = MakePlayer(engine::Vec3(0.0f, 0.0f, -10.0f));
        trigger = MakeTrigger();
    }
    /// A death and the revive the player chose: the game manager raises OnRevive.
    void DieAndRevive() {
        player->Die(DeathCause::Hit);
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_EQ(manager->GameState, GameState::WaitingForRevive);
        manager->Revive();
        Frames(1);
        // Returns the level to the running state, so that a later entry is not turned away because
        // of the game state.
        manager->SetGameState(GameState::Ingame);
    }

    GameManager* manager = nullptr;
    PlayerCharacter* player = nullptr;
    TriggerEvent* trigger = nullptr;
};

TEST_F(TriggerReviveTest, ARevivePutsTheVisibleEffectsBackAndTheTriggerStaysFired) {
    engine::GameObject* wall = Object("Wall");
    engine::GameObject* bridge = Object("Bridge");
    bridge->SetActive(false);
    trigger->m_hideObjects = {RefTo(wall)};
    trigger->m_showObjects = {RefTo(bridge)};
    trigger->Trigger();
    Frames(2);
    ASSERT_FALSE(wall->activeSelf());
    ASSERT_TRUE(bridge->activeSelf());

    DieAndRevive();
    EXPECT_TRUE(wall->activeSelf());
    EXPECT_FALSE(bridge->activeSelf());
    EXPECT_TRUE(trigger->m_activated);

    // The game is running again, so the refusal must come from the one-shot rule. If the rewind
    // also cleared the activation, the wall would vanish again and the count would reach two.
    trigger->OnTriggerEnter(*player->GetComponent<engine::Collider>());
    Frames(2);
    EXPECT_TRUE(wall->activeSelf());
    EXPECT_EQ(fired, 1);
}

TEST_F(TriggerReviveTest, ARewindSamplesPlayedAnimationsAtTheirFirstPoseAndReplaysStoppedOnes) {
    engine::Animation* door = MakeAnimated(world, "Door", false);
    engine::Animation* fan = MakeAnimated(world, "Fan", true);
    engine::Animation* lift = MakeAnimated(world, "Lift", false);
    trigger->m_playAnimations = {engine::Ref<engine::Animation>(door)};
    trigger->m_stopAnimations = {engine::Ref<engine::Animation>(fan)};
    trigger->m_specificClips = {{engine::Ref<engine::Animation>(lift), SlideClip("LiftUp")}};
    trigger->Trigger();
    Seconds(1.5f);  // both clips have played to their end pose
    ASSERT_FLOAT_EQ(door->transform().localPosition().x, 10.0f);
    ASSERT_FLOAT_EQ(lift->transform().localPosition().x, 10.0f);
    // The fan has to be stopped at this point, otherwise finding it playing after the revive would
    // prove nothing.
    ASSERT_FALSE(fan->IsPlaying());

    DieAndRevive();
    EXPECT_TRUE(fan->IsPlaying());
    // The exact 0 matters: a door replayed from the start would already have moved a little in the
    // frame that DieAndRevive steps.
    EXPECT_FLOAT_EQ(door->transform().localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(lift->transform().localPosition().x, 0.0f);
}

TEST_F(TriggerReviveTest, WithoutRewindOnReviveNothingIsPutBack) {
    engine::GameObject* wall = Object("Wall");
    // A separate trigger is needed because the one from SetUp was activated with the rewind on.
    // That one has no objects listed, so it cannot bring the wall back and blur the result.
    TriggerEvent* keeper = MakeTrigger(engine::Vec3(0.0f, 0.0f, 5.0f), false);
    keeper->m_hideObjects = {RefTo(wall)};
    keeper->Trigger();
    Frames(2);
    DieAndRevive();
    EXPECT_FALSE(wall->activeSelf());
}

}  // namespace
