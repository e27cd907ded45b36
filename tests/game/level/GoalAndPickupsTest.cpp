// The goal, collectibles, findable items, deadly objects, hazard zones and sprinklers: what each
// does to the run, the balance and the missions.
#include <set>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/level/Collectible.h"
#include "game/level/DeathObject.h"
#include "game/level/FindableObject.h"
#include "game/level/HazardZone.h"
#include "game/level/LevelGoal.h"
#include "game/level/Sprinkler.h"
#include "game/player/AnimationEventProxy.h"
#include "game/player/LegPivotPoint.h"
#include "game/progress/ResourceManager.h"
#include "tests/game/level/LevelObjectTestSupport.h"

using namespace tromble;
using tromble::testing::kFrame;
using tromble::testing::LevelObjectTest;

namespace {

// Missions from which each test builds its own level. Which ones are in the list matters: without
// kCubes a sugar cube gets no mission star and its pick-up updates no mission.
const MissionDefinition kFinish(MissionType::FinishLevel, MissionSubType::None, 0);
const MissionDefinition kCubes(MissionType::Collect, MissionSubType::Collectible_SugarCube, 5);
const MissionDefinition kLollipop(MissionType::Find, MissionSubType::Find_Lollipop, 1);

// ----- the goal -----

class LevelGoalTest : public LevelObjectTest {
protected:
    // The base SetUp has to run first: it replaces the store, loads the project settings and
    // clears the current level and the pause flag, and the game manager created next starts in
    // that state.
    void SetUp() override {
        LevelObjectTest::SetUp();
        manager = MakeGameManager(GameState::Ingame);
        relay = world.CreateGameObject("Relay")->AddComponent<AnimationEventProxy>();
    }
    // Builds the goal inactive, so that its cage bars and friends are filled in before activation
    // and the single frame that starts it. Passing 0 friends leaves m_friends empty, which the
    // goal has to cope with.
    LevelGoal* MakeGoal(int friends) {
        engine::GameObject* object = world.CreateGameObject("GoalCage", false);
        auto* goal = object->AddComponent<LevelGoal>();
        for (int i = 0; i < 2; ++i) {
            // The bars stand at x = -1 and x = 1. Each is 2 high and centred at y = 1, so it
            // reaches from y = 0 to y = 2.
            engine::GameObject* bar = Object("Bar", engine::Vec3(i == 0 ? -1.0f : 1.0f, 1.0f, 0.0f));
            bar->AddComponent<engine::BoxCollider>()->SetSize(engine::Vec3(0.2f, 2.0f, 0.2f));
            goal->m_physicObjects.emplace_back(bar->AddComponent<engine::Rigidbody>());
        }
        for (int i = 0; i < friends; ++i) goal->m_friends.emplace_back(Object("Friend" + std::to_string(i)));
        object->SetActive(true);
        Frames(1);
        return goal;
    }

    GameManager* manager = nullptr;
    /// The animation event that sets the goals off (played by a cutscene in the levels).
    AnimationEventProxy* relay = nullptr;
};

// Twelve goals are built one after another in the same world, each choosing among three friends.
// The base SetUp seeds the random generator with 7, so the sequence of choices repeats from run to
// run. The set gathers the indices shown and needs at least two different ones.
TEST_F(LevelGoalTest, ItHoldsItsCageStillAndShowsExactlyOneFriend) {
    std::set<int> shownFriends;
    for (int run = 0; run < 12; ++run) {
        LevelGoal* goal = MakeGoal(3);
        int shown = 0;
        for (int i = 0; i < 3; ++i)
            if (goal->m_friends[static_cast<std::size_t>(i)]->activeSelf()) {
                ++shown;
                shownFriends.insert(i);
            }
        EXPECT_EQ(shown, 1);
        for (const auto& bar : goal->m_physicObjects) EXPECT_TRUE(bar->isKinematic());
    }
    EXPECT_GT(shownFriends.size(), 1u) << "the friend is chosen at random";
}

// Follows one goal through its whole sequence: the relay fires, the bars are released, and about
// two seconds later the level ends, the hearts appear and the finish mission is completed.
TEST_F(LevelGoalTest, TheRelayBurstsTheCageAndTheLevelIsWonOnceTwoSecondsLater) {
    // The level has to be a named local that lasts for the whole test, because MakeMissionManager
    // stores its address in GameManager::CurrentLevel instead of copying it.
    const LevelDefinition level = MakeLevel({kFinish, kCubes, kLollipop});
    MissionManager* missions = MakeMissionManager(level);
    LevelGoal* goal = MakeGoal(0);
    engine::GameObject* hearts = Object("Hearts");
    // Hidden beforehand, so that finding the hearts active later can only be the work of the goal.
    hearts->SetActive(false);
    goal->m_heartParticles = engine::Ref<engine::GameObject>(hearts);
    relay->PlayExternalEvent();
    // The second event checks that a goal already set off takes a repeat without harm.
    relay->PlayExternalEvent();
    EXPECT_TRUE(goal->m_activated);
    Frames(2);
    for (const auto& bar : goal->m_physicObjects) {
        EXPECT_FALSE(bar->isKinematic());
        EXPECT_GT(glm::length(bar->velocity()), 0.1f);
    }
    // Frames(2) plus 1.8 s make 110 frames, about 1.83 s after the event, which is still short of
    // the two-second delay. The next wait adds 18 frames and reaches about 2.13 s, just past it.
    Seconds(1.8f);
    EXPECT_EQ(manager->GameState, GameState::Ingame);
    EXPECT_FALSE(hearts->activeSelf());
    Seconds(0.3f);
    EXPECT_EQ(manager->GameState, GameState::LevelEnd);
    EXPECT_TRUE(hearts->activeSelf());
    // PairOf returns null for a mission type the level lacks, so this dereference depends on
    // kFinish being in the list above.
    EXPECT_TRUE(PairOf(*missions, MissionType::FinishLevel)->Completed);

    // Puts the run back to Ingame and waits longer than another full delay. A completion still
    // pending from the repeated event would switch the state to LevelEnd again.
    manager->SetGameState(GameState::Ingame);
    Seconds(3.0f);
    EXPECT_EQ(manager->GameState, GameState::Ingame) << "the level is completed only once";
}

// Disable() makes the goal deaf to the relay until the component is switched on again through
// SetEnabled.
TEST_F(LevelGoalTest, ADisabledGoalIgnoresTheRelay) {
    LevelGoal* goal = MakeGoal(0);
    goal->Disable();
    relay->PlayExternalEvent();
    EXPECT_FALSE(goal->m_activated);
    // Switching off first makes the next call a real change from off to on, whatever state
    // Disable() left the component in.
    goal->SetEnabled(false);
    goal->SetEnabled(true);
    relay->PlayExternalEvent();
    EXPECT_TRUE(goal->m_activated);
}

// Calls the hooks through the type registry, by name and with no arguments, so renaming or
// unregistering one fails here. The effects are assigned after the goal has started, which means
// the hooks have to read the fields when they are called.
TEST_F(LevelGoalTest, TheSetPieceHooksAreReachableByNameAndStartTheirEffects) {
    LevelGoal* goal = MakeGoal(0);
    auto effect = [this](const char* name) {
        engine::GameObject* object = Object(name);
        auto* system = object->AddComponent<engine::ParticleSystem>();
        // Stopped at once, so that a system found playing afterwards was started by a hook.
        system->Stop();
        return system;
    };
    engine::ParticleSystem* dust = effect("Dust");
    engine::ParticleSystem* fireworks[3] = {effect("F1"), effect("F2"), effect("F3")};
    goal->m_DustParticle01 = engine::Ref<engine::ParticleSystem>(dust);
    goal->m_goalFireworksParticle01 = engine::Ref<engine::ParticleSystem>(fireworks[0]);
    goal->m_goalFireworksParticle02 = engine::Ref<engine::ParticleSystem>(fireworks[1]);
    goal->m_goalFireworksParticle03 = engine::Ref<engine::ParticleSystem>(fireworks[2]);
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().TypeOf(*goal);
    ASSERT_NE(type, nullptr);
    // Only the second firework is asked for. The first and third must stay silent, which shows
    // that the hook starts its own system and not the whole set. The dust has to be started by one
    // of the listed hooks as well.
    for (const char* hook : {"PlaySoundWohoo", "PlaySoundPlayerCharge", "PlaySoundBreakCage", "PlayFireworks02"}) {
        const engine::OperationInfo* operation = type->FindOperation(hook);
        ASSERT_NE(operation, nullptr) << hook;
        operation->invoke(*goal, {});
    }
    EXPECT_TRUE(dust->IsPlaying());
    EXPECT_FALSE(fireworks[0]->IsPlaying());
    EXPECT_TRUE(fireworks[1]->IsPlaying());
    EXPECT_FALSE(fireworks[2]->IsPlaying());
}

// ----- collectibles and findables -----

class PickupTest : public LevelObjectTest {
protected:
    // The figure waits at z = -10, clear of the pickups near the origin, so nothing is collected
    // until a test moves it or calls the trigger method itself.
    void SetUp() override {
        LevelObjectTest::SetUp();
        MakeGameManager(GameState::Ingame);
        player = MakePlayer(engine::Vec3(0.0f, 0.0f, -10.0f));
    }
    // Builds a pickup on an inactive volume, sets its type and mission type, then activates it and
    // steps one frame. Tests that expect a mission star create the mission manager before calling
    // this. Snails get the mission type None.
    Collectible* MakeCollectible(Collectible::Type type, const engine::Vec3& position = engine::Vec3(0.0f)) {
        engine::GameObject* volume = TriggerVolume(type == Collectible::Type::Snail ? "Snail" : "SugarCube", position,
                                                   engine::Vec3(1.0f));
        auto* collectible = volume->AddComponent<Collectible>();
        collectible->m_type = type;
        collectible->m_missionObjectType = type == Collectible::Type::SugarCube ? MissionSubType::Collectible_SugarCube
                                                                                : MissionSubType::None;
        engine::GameObject* burst = Object("Sparkle");
        burst->transform().SetParent(&volume->transform(), false);
        auto* particles = burst->AddComponent<engine::ParticleSystem>();
        // A single burst of 0.2 s with particles living 0.2 s is over after roughly 0.4 s, well
        // within the one second the sugar cube test waits for its clean-up.
        particles->looping = false;
        particles->duration = 0.2f;
        particles->startLifetime = 0.2f;
        particles->Stop();
        collectible->m_collectParticle = engine::Ref<engine::ParticleSystem>(particles);
        volume->SetActive(true);
        Frames(1);
        return collectible;
    }
    // MakePlayer gives the figure exactly one collider, so this is the one that physics would
    // report too. Handing it to OnTriggerEnter tests the reaction without moving the figure.
    engine::Collider& PlayerCollider() { return *player->GetComponent<engine::Collider>(); }

    PlayerCharacter* player = nullptr;
};

// Takes the full path through physics: the figure is placed on the cube and the frames that follow
// have to detect the overlap and raise the trigger.
TEST_F(PickupTest, WalkingIntoASugarCubeAddsOneToTheBalanceAndReportsCollect) {
    const LevelDefinition level = MakeLevel({kFinish, kCubes, kLollipop});
    MissionManager* missions = MakeMissionManager(level);
    Collectible* cube = MakeCollectible(Collectible::Type::SugarCube, engine::Vec3(0.0f, 0.0f, 3.0f));
    ASSERT_TRUE(cube->m_missionStar);
    // Fetched before the pick-up, while the cube still holds its particle system, so the burst can
    // be followed after it leaves the cube.
    engine::ParticleSystem* burst = cube->m_collectParticle.Get();
    const int before = ResourceManager::CurrentSCAmount();
    player->transform().SetPosition(engine::Vec3(0.0f, 0.0f, 3.0f));
    Frames(2);
    EXPECT_EQ(ResourceManager::CurrentSCAmount(), before + 1);
    EXPECT_FALSE(cube->gameObject().activeSelf());
    EXPECT_EQ(Progress(*missions, MissionType::Collect), 1);
    EXPECT_TRUE(cube->m_missionStar->activeSelf()) << "the pick-up does not hide the star";

    // The burst plays on its own and cleans up after itself.
    ASSERT_NE(burst, nullptr);
    // The cube has been deactivated by now, and a child would be inactive along with it. The burst
    // has to be detached from the cube to go on playing.
    EXPECT_EQ(burst->transform().parent(), nullptr);
    EXPECT_TRUE(burst->IsPlaying());
    // The Ref turns false once the object is destroyed. The raw burst pointer cannot tell and must
    // not be used after the wait below.
    const engine::Ref<engine::GameObject> burstObject(&burst->gameObject());
    Seconds(1.0f);
    EXPECT_FALSE(burstObject);
}

TEST_F(PickupTest, ASugarCubeInALevelWithoutACubeMissionStillPays) {
    const LevelDefinition level = MakeLevel({kFinish, kLollipop});
    MissionManager* missions = MakeMissionManager(level);
    Collectible* cube = MakeCollectible(Collectible::Type::SugarCube);
    EXPECT_FALSE(cube->m_missionStar);
    // Counts mission updates from here on. The balance must rise by one while this stays at 0, as
    // the level has no Collect mission to report to.
    int updates = 0;
    auto subscription = MissionManager::OnMissionUpdated.Subscribe(
        [&updates](const MissionManager::MissionPair&, bool) { ++updates; });
    const int before = ResourceManager::CurrentSCAmount();
    cube->OnTriggerEnter(PlayerCollider());
    EXPECT_EQ(ResourceManager::CurrentSCAmount(), before + 1);
    EXPECT_TRUE(cube->m_activated);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(missions->CurrentMissions.size(), 2u);
}

// Over two snails the speed falls from 240 to 60, as two halvings would give: 240, 120, 60. The
// snails lie at x = 5 and x = 8, away from the figure, so just the two direct calls count.
TEST_F(PickupTest, TwoSnailsLeaveAQuarterOfTheSwingSpeedAndNoSugar) {
    player->RotationSpeed = 240.0f;
    const int before = ResourceManager::CurrentSCAmount();
    MakeCollectible(Collectible::Type::Snail, engine::Vec3(5.0f, 0.0f, 0.0f))->OnTriggerEnter(PlayerCollider());
    MakeCollectible(Collectible::Type::Snail, engine::Vec3(8.0f, 0.0f, 0.0f))->OnTriggerEnter(PlayerCollider());
    EXPECT_FLOAT_EQ(player->RotationSpeed, 60.0f);
    EXPECT_EQ(ResourceManager::CurrentSCAmount(), before);
}

// The ball carries no "Player" tag, and that is what keeps the cube from being collected.
TEST_F(PickupTest, SomethingElseEnteringACollectibleCollectsNothing) {
    Collectible* cube = MakeCollectible(Collectible::Type::SugarCube);
    engine::GameObject* ball = Object("Ball", engine::Vec3(10.0f, 0.0f, 0.0f));
    cube->OnTriggerEnter(*ball->AddComponent<engine::SphereCollider>());
    EXPECT_TRUE(cube->gameObject().activeSelf());
    EXPECT_FALSE(cube->m_activated);
}

TEST_F(PickupTest, AFindableWaitsForItsAnimationThenHidesAndReportsOnce) {
    // The lollipop mission is given 2 here in place of the 1 in kLollipop, which leaves room above
    // a count of 1, so a second report would be noticed.
    const LevelDefinition level = MakeLevel(
        {kFinish, kCubes, MissionDefinition(MissionType::Find, MissionSubType::Find_Lollipop, 2)});
    MissionManager* missions = MakeMissionManager(level);
    engine::GameObject* volume = TriggerVolume("Lollipop", engine::Vec3(0.0f), engine::Vec3(1.0f));
    auto* findable = volume->AddComponent<FindableObject>();
    findable->m_missionObjectType = MissionSubType::Find_Lollipop;
    auto* animation = volume->AddComponent<engine::Animation>();
    auto spin = std::make_shared<engine::AnimationClip>("Spin");
    spin->SetCurve("", engine::ClipProperty::LocalEulerAnglesY,
                   engine::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 360.0f));
    animation->clip = spin;
    animation->clips = {spin};
    // Keeps the clip still during the frame that starts the findable. The test starts it itself
    // below, so the timing is counted from there.
    animation->playAutomatically = false;
    findable->m_collectAnimation = engine::Ref<engine::Animation>(animation);
    volume->SetActive(true);
    Frames(1);

    animation->Play();
    findable->OnTriggerEnter(PlayerCollider());
    // A second entry while the first is still waiting for the animation must not lead to a second
    // report.
    findable->OnTriggerEnter(PlayerCollider());
    // The clip lasts 0.5 s. At 0.3 s it is still running, so the object stays visible and nothing
    // is reported; at 0.7 s it has ended and both have happened.
    Seconds(0.3f);
    EXPECT_TRUE(volume->activeSelf());
    EXPECT_EQ(Progress(*missions, MissionType::Find), 0);
    Seconds(0.4f);
    EXPECT_FALSE(volume->activeSelf());
    EXPECT_EQ(Progress(*missions, MissionType::Find), 1);
}

// ----- hazards -----

class HazardTest : public LevelObjectTest {
protected:
    // At y = 0.5 the figure's sphere of radius 0.5 just touches y = 0, which is the top of
    // Floor(). At z = -10 it is clear of the volumes around the origin.
    void SetUp() override {
        LevelObjectTest::SetUp();
        manager = MakeGameManager(GameState::Ingame);
        player = MakePlayer(engine::Vec3(0.0f, 0.5f, -10.0f));
    }
    // Sets the cause before activation and steps no frame. Tests that rely on physics step frames
    // themselves, while the others call the trigger method directly.
    DeathObject* MakeDeathObject(DeathCause cause) {
        engine::GameObject* volume = TriggerVolume("Stove", engine::Vec3(0.0f, 0.5f, 0.0f));
        auto* deadly = volume->AddComponent<DeathObject>();
        deadly->m_causeOfDeath = cause;
        volume->SetActive(true);
        return deadly;
    }
    engine::Collider& PlayerCollider() { return *player->GetComponent<engine::Collider>(); }

    GameManager* manager = nullptr;
    PlayerCharacter* player = nullptr;
};

TEST_F(HazardTest, ADeathObjectKillsTheFigureWalkingIntoItWithItsCause) {
    MakeDeathObject(DeathCause::Hit);
    // Steps once with the figure still outside, so that moving it afterwards is a real entry into
    // the volume.
    Frames(1);
    player->transform().SetPosition(engine::Vec3(0.0f, 0.5f, 0.0f));
    Frames(2);
    EXPECT_EQ(manager->GameState, GameState::WaitingForRevive);
    // A hit flings the body: it is no longer kinematic.
    EXPECT_FALSE(player->GetComponent<engine::Rigidbody>()->isKinematic());
}

TEST_F(HazardTest, TheCauseDecidesTheDeath) {
    MakeDeathObject(DeathCause::Burnt)->OnTriggerEnter(PlayerCollider());
    EXPECT_EQ(manager->GameState, GameState::WaitingForRevive);
    EXPECT_TRUE(player->GetComponent<engine::Rigidbody>()->isKinematic()) << "a burn does not fling the body";
}

// Two separate guards are checked. At the level end both the trigger and Die() do nothing; during
// the run Disable() stops the trigger only. The Die() that kills comes last, because it takes the
// game out of Ingame.
TEST_F(HazardTest, ADeathObjectSparesTheFigureAtTheLevelEndAndWhenDisabled) {
    DeathObject* deadly = MakeDeathObject(DeathCause::Cut);
    manager->SetGameState(GameState::LevelEnd);
    deadly->OnTriggerEnter(PlayerCollider());
    deadly->Die();
    EXPECT_EQ(manager->GameState, GameState::LevelEnd);

    manager->SetGameState(GameState::Ingame);
    deadly->Disable();
    deadly->OnTriggerEnter(PlayerCollider());
    EXPECT_EQ(manager->GameState, GameState::Ingame);
    deadly->Die();
    EXPECT_EQ(manager->GameState, GameState::WaitingForRevive) << "Die() itself still kills";
}

TEST_F(HazardTest, AHazardZoneBlocksRevivePointsWhileTheFigureIsInIt) {
    manager->SetGameState(GameState::WaitingForStart);  // the figure stands still
    Floor();
    // Gives the figure the two legs that MakePlayer leaves out. The feet hang 0.5 below its
    // centre, so they rest at y = 0 on the floor. The conditional at the end picks the field to
    // write: m_legLeft for the left leg, CurrentLeg for the right.
    for (const auto side : {LegPivotPoint::Side::Left, LegPivotPoint::Side::Right}) {
        engine::GameObject* foot = Object(side == LegPivotPoint::Side::Left ? "LeftFoot" : "RightFoot");
        foot->transform().SetParent(&player->transform(), false);
        foot->transform().SetLocalPosition(engine::Vec3(side == LegPivotPoint::Side::Left ? -0.2f : 0.2f, -0.5f, 0.0f));
        auto* leg = foot->AddComponent<LegPivotPoint>();
        leg->LegSide = side;
        (side == LegPivotPoint::Side::Left ? player->m_legLeft : player->CurrentLeg) = engine::Ref<LegPivotPoint>(leg);
    }
    // The zone reaches from z = -2 to z = 2. The figure is outside at z = -10, inside at z = 0,
    // and outside again at z = 6, where its sphere begins at z = 5.5.
    engine::GameObject* zone = TriggerVolume("Puddle", engine::Vec3(0.0f, 0.5f, 0.0f), engine::Vec3(4.0f, 2.0f, 4.0f));
    zone->AddComponent<HazardZone>();
    zone->SetActive(true);
    Frames(1);

    player->SaveRevivePoint(false);
    // An ASSERT, because the later check for -10 only proves a refused save if this first save
    // really went through.
    ASSERT_FLOAT_EQ(player->RevivePoint().z, -10.0f);
    player->transform().SetPosition(engine::Vec3(0.0f, 0.5f, 0.0f));
    Frames(2);
    EXPECT_TRUE(player->IsInHazardZone);
    // The figure stands at z = 0 now, so a save that was let through would change the point from
    // -10 to 0.
    player->SaveRevivePoint(false);
    EXPECT_FLOAT_EQ(player->RevivePoint().z, -10.0f);

    player->transform().SetPosition(engine::Vec3(0.0f, 0.5f, 6.0f));
    Frames(2);
    EXPECT_FALSE(player->IsInHazardZone);
    player->SaveRevivePoint(false);
    EXPECT_FLOAT_EQ(player->RevivePoint().z, 6.0f);
}

TEST_F(HazardTest, OnlyThePlayerMarksAHazardZone) {
    engine::GameObject* zone = TriggerVolume("Puddle", engine::Vec3(20.0f, 0.0f, 0.0f));
    auto* hazard = zone->AddComponent<HazardZone>();
    zone->SetActive(true);
    engine::GameObject* ball = Object("Ball", engine::Vec3(30.0f, 0.0f, 0.0f));
    hazard->OnTriggerEnter(*ball->AddComponent<engine::SphereCollider>());
    EXPECT_FALSE(player->IsInHazardZone);
    // Stay alone, with no Enter from the figure before it, is enough to set the flag; Exit clears
    // it.
    hazard->OnTriggerStay(PlayerCollider());
    EXPECT_TRUE(player->IsInHazardZone);
    hazard->OnTriggerExit(PlayerCollider());
    EXPECT_FALSE(player->IsInHazardZone);
}

// ----- sprinklers -----

class SprinklerTest : public HazardTest {
protected:
    // HazardTest leaves the figure at x = 0, z = -10, which lies in the path of a jet that starts
    // at z = -20 and runs towards positive z. It is moved aside so that only PlayerInJet puts it
    // at risk.
    void SetUp() override {
        HazardTest::SetUp();
        player->transform().SetPosition(engine::Vec3(10.0f, 0.5f, 0.0f));  // out of the jet's way
    }
    // Builds the sprinkler inactive, wires it up and activates it without stepping a frame, so a
    // test can still set more fields before its first frame. It also fills the splash and water
    // members, which are null until this has been called.
    Sprinkler* MakeSprinkler() {
        engine::GameObject* object = world.CreateGameObject("Sprinkler", false);
        auto* sprinkler = object->AddComponent<Sprinkler>();
        sprinkler->m_causeOfDeath = DeathCause::Drown;
        engine::GameObject* nozzle = Object("Nozzle", engine::Vec3(0.0f, 0.5f, -20.0f));
        nozzle->transform().SetParent(&object->transform(), true);
        splash = Object("Splash");
        splash->SetActive(false);
        engine::GameObject* waterObject = Object("Water");
        water = waterObject->AddComponent<engine::ParticleSystem>();
        water->Stop();
        // In world space the particle positions that tests set and read are world coordinates and
        // can be compared directly with the positions of nozzle and wall.
        water->simulationSpace = engine::ParticleSimulationSpace::World;
        sprinkler->m_nozzle1 = engine::Ref<engine::GameObject>(nozzle);
        sprinkler->m_streamSplash = engine::Ref<engine::GameObject>(splash);
        sprinkler->m_waterParticleSystem = engine::Ref<engine::ParticleSystem>(water);
        object->SetActive(true);
        return sprinkler;
    }
    /// Moves the figure into the jet's path, `distance` units in front of the nozzle.
    void PlayerInJet(float distance) { player->transform().SetPosition(engine::Vec3(0.0f, 0.5f, -20.0f + distance)); }

    engine::GameObject* splash = nullptr;
    engine::ParticleSystem* water = nullptr;
};

// The figure's centre is at z = -20 + 8 = -12 and its radius is 0.5, so the jet meets it at z =
// -12.5. The tolerance of 0.6 accepts a splash from -13.1 to -11.9.
TEST_F(SprinklerTest, TheJetKillsTheFigureInItsPathAndSplashesThere) {
    MakeSprinkler();
    PlayerInJet(8.0f);
    Seconds(0.2f);
    EXPECT_EQ(manager->GameState, GameState::WaitingForRevive);
    EXPECT_TRUE(splash->activeSelf());
    EXPECT_NEAR(splash->transform().position().z, -12.5f, 0.6f);
}

TEST_F(SprinklerTest, TheJetIsCutWhereItHitsSomethingSolid) {
    engine::GameObject* wall = Object("Fence", engine::Vec3(0.0f, 0.5f, -10.0f));
    // With a depth of 0.5 around z = -10, the wall's near face is at z = -10.25. The particle at
    // -15 lies in front of it and the one at -5 behind it.
    wall->AddComponent<engine::BoxCollider>()->SetSize(engine::Vec3(6.0f, 4.0f, 0.5f));
    engine::Particle near;
    near.position = engine::Vec3(0.0f, 0.5f, -15.0f);
    // Five seconds of life far exceed the 0.1 s stepped, so a particle that disappears was removed
    // by the sprinkler and did not simply run out.
    near.remainingLifetime = near.startLifetime = 5.0f;
    engine::Particle far = near;
    far.position = engine::Vec3(0.0f, 0.5f, -5.0f);
    MakeSprinkler();
    // Has to follow MakeSprinkler, which creates the water system.
    water->SetParticles({near, far});
    Seconds(0.1f);
    const std::vector<engine::Particle> left = water->GetParticles();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_NEAR(left[0].position.z, -15.0f, 0.01f);
    EXPECT_TRUE(splash->activeSelf());
    EXPECT_EQ(manager->GameState, GameState::Ingame);
}

// The trigger box spans z = -14.5 to -13.5 and so lies between the nozzle and the figure at z =
// -11. The jet meets the trigger first, and neither a splash nor a kill is expected, even with the
// figure behind it.
TEST_F(SprinklerTest, TheJetPassesThroughTriggersWithoutSplashOrKill) {
    engine::GameObject* cloud = TriggerVolume("Steam", engine::Vec3(0.0f, 0.5f, -14.0f),
                                              engine::Vec3(6.0f, 4.0f, 1.0f));
    cloud->SetActive(true);
    Sprinkler* sprinkler = MakeSprinkler();
    // Switched on by hand, so that finding it off afterwards shows the sprinkler hid it.
    splash->SetActive(true);
    PlayerInJet(9.0f);
    Seconds(0.3f);
    EXPECT_EQ(manager->GameState, GameState::Ingame);
    EXPECT_FALSE(splash->activeSelf());
    EXPECT_TRUE(sprinkler->isAlive);
}

// The splash still appears at the figure, so the jet goes on detecting hits outside the run; only
// the kill depends on the game state.
TEST_F(SprinklerTest, OutsideTheRunTheJetKillsNobody) {
    manager->SetGameState(GameState::WaitingForStart);
    MakeSprinkler();
    PlayerInJet(8.0f);
    Seconds(0.3f);
    EXPECT_EQ(manager->GameState, GameState::WaitingForStart);
    EXPECT_TRUE(splash->activeSelf());
}

TEST_F(SprinklerTest, StoppingEndsTheJetAndTheHeadDiesTwoSecondsLater) {
    Sprinkler* sprinkler = MakeSprinkler();
    engine::GameObject* headObject = Object("Head");
    auto* head = headObject->AddComponent<engine::Animation>();
    head->playAutomatically = false;
    auto die = std::make_shared<engine::AnimationClip>("HeadDie");
    die->SetCurve("", engine::ClipProperty::LocalScaleY, engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.2f));
    sprinkler->m_sprinklerHeadAnimation = engine::Ref<engine::Animation>(head);
    // The clip is handed to the sprinkler only and not added to the head's own clips, so the
    // sprinkler has to see that the head can play it under the name "HeadDie".
    sprinkler->m_sprinklerHeadAnimationClipDie = die;
    engine::GameObject* sound = Object("Running");
    auto* source = sound->AddComponent<engine::AudioSource>();
    // Ten seconds of silence, 80000 samples at 8000 per second, and looping as well. The source
    // cannot run out during the test, so its stopping has to come from the sprinkler.
    source->clip = engine::AudioClip::FromSamples("Hiss",
                                                  engine::PcmSamples{8000, 1, std::vector<std::int16_t>(8000 * 10)});
    source->loop = true;
    source->Play();
    ASSERT_TRUE(source->IsPlaying());
    engine::GameObject* droplets = Object("Droplets");
    sprinkler->m_sprinklerAudioSource = engine::Ref<engine::AudioSource>(source);
    sprinkler->m_objectsToHideOnStop = {engine::Ref<engine::GameObject>(droplets)};
    Frames(1);

    // The jet ends at once, but the rest waits. After 120 frames the head is still and the
    // droplets are visible; after 132 frames the head animation plays, the sound is off and the
    // droplets are hidden. The die clip lasts one second, so it is still running at that last
    // check.
    sprinkler->Stop();
    EXPECT_FALSE(sprinkler->isAlive);
    PlayerInJet(8.0f);
    Seconds(2.0f);
    EXPECT_EQ(manager->GameState, GameState::Ingame) << "a stopped sprinkler kills nobody";
    EXPECT_FALSE(head->IsPlaying());
    EXPECT_TRUE(droplets->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(head->IsPlaying("HeadDie"));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(droplets->activeSelf());
}

}  // namespace
