// The boss managers on a small walkable floor with a real follower: how each one's phases
// change on its level events, and that the finish (goal, mission) happens once.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/content/Assets.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/bosses/EnemyBossController.h"
#include "game/bosses/PuzzleBoss001Manager.h"
#include "game/bosses/PuzzleBoss002Manager.h"
#include "game/bosses/PuzzleBoss003Manager.h"
#include "game/bosses/PuzzleBoss004Manager.h"
#include "game/enemies/EnemyFollower.h"
#include "game/hazards/Projectile.h"
#include "game/hazards/ProjectileSpawner.h"
#include "game/level/CarriableObject.h"
#include "game/level/OnCollisionProxy.h"
#include "game/level/TriggerEventSimple.h"
#include "game/player/GenericAnimationProxy.h"
#include "game/player/HitpointData.h"
#include "game/player/UserInput.h"
#include "game/racing/Car.h"
#include "tests/game/bosses/ClipSupport.h"
#include "tests/game/level/LevelObjectTestSupport.h"

using namespace tromble;
using engine::Vec3;
using tromble::testing::LevelObjectTest;
using tromble::testing::NamedClip;

namespace {

// Runs each boss manager against a real EnemyFollower on a walkable floor, while tests call its
// events directly or let physics raise them. BossManagerTest::SetUp() builds the floor, game
// state, player and mission count; each derived fixture runs it first, then builds its boss and
// wires the manager on an inactive object, activating it only when the references are set. Tests
// step simulated time and check on both sides of a moment that something falls due. Finishes are
// read through BossReports(), GoalLowering() and GoalDetached(), and most are triggered a second
// time to show that nothing is counted twice.
class BossManagerTest : public LevelObjectTest {
protected:
    void SetUp() override {
        LevelObjectTest::SetUp();
        // The floor comes first, because the followers' agents need a walkable surface to stand on
        // when they wake.
        MakeNavFloor(40.0f);
        manager = MakeGameManager(GameState::Ingame);
        player = MakePlayer(Vec3(0.0f, 0.0f, 4.0f));
        // Counted up to 5 so that every report shows.
        missions = MakeMissionManager(level);
    }

    /// A boss follower at `position` with `hits` hit points.
    EnemyFollower* MakeBoss(const Vec3& position, int hits) {
        auto* hitpoints = Object("BossHitpoints")->AddComponent<HitpointData>();
        // Hit points are counted by the number of entries; the entries themselves keep their
        // default values.
        hitpoints->m_hitpointData.resize(static_cast<std::size_t>(hits));
        engine::GameObject* object = world.CreateGameObject("Boss", false);
        // The position is set while the object is inactive, so the agent starts on the floor at
        // this spot and not at the origin.
        object->transform().SetPosition(position);
        object->AddComponent<engine::NavMeshAgent>();
        auto* follower = object->AddComponent<EnemyFollower>();
        follower->m_hitpointData = engine::Ref<HitpointData>(hitpoints);
        follower->m_delayOnHit = 0.5f;
        // Reaches well past the 10 units between a boss at z = -6 and the player at z = 4, so the
        // boss chases from the start.
        follower->m_chaseDistance = 30.0f;
        object->SetActive(true);
        return follower;
    }

    /// A goal hanging from a parent, with its clip player.
    void MakeGoal() {
        // The goal needs a parent at the start, because losing that parent is how GoalDetached()
        // recognises its release.
        engine::GameObject* hook = Object("GoalHook", Vec3(5.0f, 4.0f, 5.0f));
        goal = Object("Goal", Vec3(5.0f, 3.0f, 5.0f));
        goal->transform().SetParent(&hook->transform(), true);
        goalClips = goal->AddComponent<engine::Animation>();
    }

    // Reads the progress of the defeat mission, which goes up by one with each report; a boss that
    // finished twice would show 2.
    int BossReports() const { return Progress(*missions, MissionType::Defeat); }
    bool GoalLowering() const { return goalClips->IsPlaying("GoalLower"); }
    bool GoalDetached() const { return goal->transform().parent() == nullptr; }

    const LevelDefinition level = MakeLevel({MissionDefinition(MissionType::Defeat, MissionSubType::Defeat_Boss, 5)});
    GameManager* manager = nullptr;
    PlayerCharacter* player = nullptr;
    MissionManager* missions = nullptr;
    engine::GameObject* goal = nullptr;
    engine::Animation* goalClips = nullptr;
};

// ----- boss 1: the hammer -----

class HammerBossTest : public BossManagerTest {
protected:
    void SetUp() override {
        BossManagerTest::SetUp();
        MakeGoal();
        boss = MakeBoss(Vec3(0.0f, 0.0f, -6.0f), 3);
        controller = boss->gameObject().AddComponent<EnemyBossController>();
        // Stays inactive until the references below are set, because the manager may read them as
        // soon as it wakes.
        engine::GameObject* object = world.CreateGameObject("HammerBoss", false);
        hammerBoss = object->AddComponent<PuzzleBoss001Manager>();
        hammerLanded = Object("Hammer")->AddComponent<GenericAnimationProxy>();
        chaseStart = Object("Intro")->AddComponent<GenericAnimationProxy>();
        weightDrop = Object("WeightDrop")->AddComponent<OnCollisionProxy>();
        weight = Object("Weight", Vec3(-6.0f, 2.0f, 0.0f))->AddComponent<engine::Rigidbody>();
        // Without gravity the weight hangs where it was placed, and changes of its kinematic state
        // come from the manager alone.
        weight->SetUseGravity(false);
        deathCollider = Object("BossDeath")->AddComponent<engine::SphereCollider>();
        winCollider = Object("Exit")->AddComponent<engine::SphereCollider>();
        shownOnChase = Object("BossBars");
        shownOnChase->SetActive(false);
        hammerBoss->m_hammerAnimProxy = engine::Ref<GenericAnimationProxy>(hammerLanded);
        hammerBoss->m_startAnimProxy = engine::Ref<GenericAnimationProxy>(chaseStart);
        hammerBoss->m_weightDropTrigger = engine::Ref<OnCollisionProxy>(weightDrop);
        hammerBoss->m_weightRigidbody = engine::Ref<engine::Rigidbody>(weight);
        hammerBoss->m_hitAreaCenter = engine::Ref<engine::Transform>(&Object("HitArea", Vec3(0.0f))->transform());
        hammerBoss->m_hitAreaRadius = 1.5f;
        hammerBoss->m_startPos = engine::Ref<engine::Transform>(
            &Object("BossStart", Vec3(0.0f, 0.0f, -6.0f))->transform());
        hammerBoss->m_bossAI = engine::Ref<EnemyFollower>(boss);
        hammerBoss->m_bossController = engine::Ref<EnemyBossController>(controller);
        hammerBoss->m_showObjectsOnStartChase.emplace_back(shownOnChase);
        hammerBoss->m_bossDeathCollider = engine::Ref<engine::Collider>(deathCollider);
        hammerBoss->m_collidersToEnableAfterWin.emplace_back(winCollider);
        hammerBoss->m_goalAnimator = engine::Ref<engine::Animation>(goalClips);
        hammerBoss->m_goalLowerClip = NamedClip("GoalLower", 2.0f);
        hammerBoss->m_goalGameObject = engine::Ref<engine::GameObject>(goal);
        object->SetActive(true);
        Frames(1);
        // A round starting speed for the tests: 2.0 is expected again after a miss, then 2.1 and
        // 2.2 after the first two hits.
        boss->SetSpeed(2.0f);
    }
    /// The weight falls into the drop trigger; the hammer lands `landing` seconds later with the
    /// boss standing `distance` from the hit-area centre.
    void Strike(float distance, float landing = 0.5f) {
        // The win collider only fills the parameter; the trigger event is called by hand, without
        // a physical contact.
        weightDrop->OnTriggerEnter(*winCollider);
        Seconds(landing);
        HammerLands(distance);
    }
    void HammerLands(float distance) {
        // The hit-area centre is the origin, so the x coordinate is the distance to it. No frame
        // runs between the warp and the landing, so the boss cannot walk off the tested distance.
        boss->GetComponent<engine::NavMeshAgent>()->Warp(Vec3(distance, 0.0f, 0.0f));
        hammerLanded->OnAction001();
    }

    EnemyFollower* boss = nullptr;
    EnemyBossController* controller = nullptr;
    PuzzleBoss001Manager* hammerBoss = nullptr;
    GenericAnimationProxy* hammerLanded = nullptr;
    GenericAnimationProxy* chaseStart = nullptr;
    OnCollisionProxy* weightDrop = nullptr;
    engine::Rigidbody* weight = nullptr;
    engine::SphereCollider* deathCollider = nullptr;
    engine::SphereCollider* winCollider = nullptr;
    engine::GameObject* shownOnChase = nullptr;
};

TEST_F(HammerBossTest, TheExitIsClosedUntilTheWinAndTheIntroStartsTheChase) {
    // The collider was created enabled, so the manager itself has to close the exit as it starts.
    EXPECT_FALSE(winCollider->enabled());
    chaseStart->OnAction001();
    EXPECT_TRUE(shownOnChase->activeSelf());
}

TEST_F(HammerBossTest, TheHammerHitsTheBossExactlyWithinItsRadius) {
    const struct {
        float distance;
        bool hit;
    } cases[] = {{1.5f, true}, {1.6f, false}};
    // The radius is 1.5 and its edge still counts as a hit, while 1.6 lies just outside.
    for (const auto& c : cases) {
        // Cleared by hand, so the second case cannot read the hit of the first.
        hammerBoss->m_bossHit = false;
        Strike(c.distance);
        EXPECT_EQ(hammerBoss->m_bossHit, c.hit) << c.distance;
        // Leaves time for the boss and the weight to return before the next strike; the weight is
        // free again within 5.6 s of a landing.
        Seconds(6.0f);
    }
}

TEST_F(HammerBossTest, AMissLetsTheBossWalkOnAtItsSpeedAndTheWeightComesBack) {
    Strike(4.0f);
    EXPECT_FLOAT_EQ(boss->GetSpeed(), 0.0f) << "the boss stands while the hammer strikes";
    // By 2.6 s after the landing the boss has its speed back, though the weight is still held; by
    // 5.6 s the weight is free too. The two recover on separate schedules.
    Seconds(2.6f);
    EXPECT_TRUE(weight->isKinematic()) << "held while it is put back";
    EXPECT_FLOAT_EQ(boss->GetSpeed(), 2.0f);
    Seconds(3.0f);
    EXPECT_FALSE(weight->isKinematic());
    // A miss leaves the number of hits still needed as it was.
    EXPECT_EQ(hammerBoss->m_hitsNeeded, 3);
}

TEST_F(HammerBossTest, EachOfTheFirstTwoHitsSendsItBackFasterAndTheThirdWins) {
    Strike(1.0f);
    // The hit counts only once the boss is back at its start, between 1.0 and 2.1 s after the
    // landing, so the counter still reads 3 here.
    Seconds(1.0f);
    EXPECT_EQ(hammerBoss->m_hitsNeeded, 3) << "still being carried back";
    Seconds(1.1f);
    EXPECT_EQ(hammerBoss->m_hitsNeeded, 2);
    EXPECT_LT(glm::distance(boss->transform().position(), Vec3(0.0f, 0.0f, -6.0f)), 0.3f);
    EXPECT_FLOAT_EQ(boss->GetSpeed(), 2.1f);
    // About 7 s after the landing the weight is ready again, so the next strike meets a finished
    // cycle.
    Seconds(5.0f);

    Strike(1.0f);
    Seconds(2.1f);
    EXPECT_EQ(hammerBoss->m_hitsNeeded, 1);
    // The speed grows by a fixed 0.1 for each hit: 2.0, 2.1, 2.2. A rise of 5 percent would give
    // 2.205 here and fail.
    EXPECT_FLOAT_EQ(boss->GetSpeed(), 2.2f);
    Seconds(5.0f);

    Strike(1.0f);
    // The winning hit takes effect between 0.9 and 1.1 s after the landing, without the longer
    // wait for a carry back.
    Seconds(0.9f);
    EXPECT_EQ(BossReports(), 0);
    Seconds(0.2f);
    EXPECT_EQ(hammerBoss->m_hitsNeeded, 0);
    EXPECT_EQ(BossReports(), 1);
    EXPECT_TRUE(GoalLowering());
    EXPECT_TRUE(winCollider->enabled());
    EXPECT_FALSE(deathCollider->enabled());
    // Struck at x = 1 on the centre line, the boss is about 6.1 units from its start, so a
    // distance above 3 shows it was left near the hammer.
    EXPECT_GT(glm::distance(boss->transform().position(), Vec3(0.0f, 0.0f, -6.0f)), 3.0f)
        << "the third hit does not carry it back";
    EXPECT_FALSE(GoalDetached());
    // The lowering clip lasts 2 s. The goal still hangs on its parent while the clip plays and
    // comes loose only after it has ended.
    Seconds(2.1f);
    EXPECT_TRUE(GoalDetached());

    // The weight is never reset again, and a further landing on the boss finishes nothing twice.
    Strike(1.0f);
    Seconds(6.5f);
    EXPECT_FALSE(weight->isKinematic());
    EXPECT_EQ(BossReports(), 1);
}

// ----- boss 2: the trap -----

class TrapBossTest : public BossManagerTest {
protected:
    void SetUp() override {
        BossManagerTest::SetUp();
        MakeGoal();
        boss = MakeBoss(Vec3(0.0f, 0.0f, -6.0f), 2);
        model = Object("Model");
        // The model is a child of its own, so the manager can turn it through m_animParent without
        // turning the walking object above it.
        model->transform().SetParent(&boss->transform(), false);
        engine::GameObject* object = world.CreateGameObject("TrapBoss", false);
        trapBoss = object->AddComponent<PuzzleBoss002Manager>();
        cheese = Object("Cheese", Vec3(3.0f, 0.0f, 3.0f))->AddComponent<CarriableObject>();
        deathCollider = Object("BossDeath")->AddComponent<engine::SphereCollider>();
        input = Object("UserInput")->AddComponent<UserInput>();
        rope = Object("Rope");
        trapBoss->m_bossAI = engine::Ref<EnemyFollower>(boss);
        trapBoss->m_origin = engine::Ref<engine::Transform>(&Object("Den", Vec3(0.0f, 0.0f, -6.0f))->transform());
        trapBoss->m_animParent = engine::Ref<engine::Transform>(&model->transform());
        trapBoss->m_bossDeathCollider = engine::Ref<engine::Collider>(deathCollider);
        trapBoss->m_rope = engine::Ref<engine::GameObject>(rope);
        trapBoss->m_goalAnimator = engine::Ref<engine::Animation>(goalClips);
        trapBoss->m_goalLowerClip = NamedClip("GoalLower", 2.0f);
        trapBoss->m_goalGameObject = engine::Ref<engine::GameObject>(goal);
        trapBoss->m_cheeseObjects.emplace_back(cheese);
        object->SetActive(true);
        Frames(1);
    }

    EnemyFollower* boss = nullptr;
    engine::GameObject* model = nullptr;
    PuzzleBoss002Manager* trapBoss = nullptr;
    CarriableObject* cheese = nullptr;
    engine::SphereCollider* deathCollider = nullptr;
    UserInput* input = nullptr;
    engine::GameObject* rope = nullptr;
};

TEST_F(TrapBossTest, TheCheeseCanBeTakenOnlyWhileTheTrapIsNotSet) {
    // The frame after each switch lets the manager pass the trap's state on to the cheese before
    // the flag is read.
    trapBoss->SetTrapActive(true);
    Frames(1);
    EXPECT_FALSE(cheese->m_canBePickedUp);
    trapBoss->SetTrapActive(false);
    Frames(1);
    EXPECT_TRUE(cheese->m_canBePickedUp);
}

TEST_F(TrapBossTest, ACatchSendsTheBossHomeWithItsDeathColliderOffUntilItIsThere) {
    // The boss needs to be clearly away from its den first; otherwise arriving there later would
    // prove nothing.
    Seconds(2.0f);
    ASSERT_GT(glm::distance(boss->transform().position(), Vec3(0.0f, 0.0f, -6.0f)), 1.0f) << "it chased the player";
    // A turn of 40 degrees gives the model something to lose: at the end it has to stand at 180
    // degrees, whatever its angle at the catch.
    model->transform().SetLocalEulerAngles(Vec3(0.0f, 40.0f, 0.0f));
    // The trap is set before the catch, so the check that follows shows the catch itself releasing
    // it.
    trapBoss->SetTrapActive(true);
    trapBoss->BossGetHit();
    EXPECT_FALSE(trapBoss->m_trapIsActive);
    EXPECT_FALSE(deathCollider->enabled());
    EXPECT_FLOAT_EQ(boss->GetSpeed(), 0.0f);
    // The way home takes about 5 s: at 4.5 s the death collider is still off, and at 5.1 s the
    // boss is there and the collider is back on.
    Seconds(4.5f);
    EXPECT_FALSE(deathCollider->enabled()) << "still on its way";
    Seconds(0.6f);
    EXPECT_TRUE(deathCollider->enabled());
    EXPECT_LT(glm::distance(boss->transform().position(), Vec3(0.0f, 0.0f, -6.0f)), 0.3f);
    EXPECT_NEAR(model->transform().localEulerAngles().y, 180.0f, 2.0f);
    EXPECT_EQ(BossReports(), 0);
}

TEST_F(TrapBossTest, TheCatchThatEmptiesItsHitPointsFinishesOnce) {
    trapBoss->BossGetHit();  // two hit points: the first catch leaves the last one
    // Outlasts the return of about 5 s, so the second catch meets a boss that is home again.
    Seconds(5.5f);
    EXPECT_EQ(BossReports(), 0);
    trapBoss->BossGetHit();
    // The player loses control in the same call, before any frame runs.
    EXPECT_FALSE(input->m_inputEnabled);
    // The report comes between 1.4 and 1.6 s after the last catch.
    Seconds(1.4f);
    EXPECT_EQ(BossReports(), 0) << "the end camera plays first";
    Seconds(0.2f);
    EXPECT_EQ(BossReports(), 1);
    EXPECT_TRUE(GoalLowering());
    EXPECT_FALSE(deathCollider->enabled());
    // About 4.7 s after the last catch the 2 s lowering clip is over, the rope is gone and the
    // player has control again.
    Seconds(3.1f);
    EXPECT_FALSE(rope->activeSelf());
    EXPECT_TRUE(GoalDetached());
    EXPECT_TRUE(input->m_inputEnabled);
    // A catch after the finish must not start the ending a second time.
    trapBoss->BossGetHit();
    Seconds(5.0f);
    EXPECT_EQ(BossReports(), 1);
}

// ----- boss 3: the moving shooter -----

class ShooterBossTest : public BossManagerTest {
protected:
    void SetUp() override {
        BossManagerTest::SetUp();
        MakeGoal();
        // The boss begins on the first of its two stations, so its first move takes it 8 units
        // across to the second.
        boss = MakeBoss(Vec3(-4.0f, 0.0f, 0.0f), 2);
        boss->m_speed = 4.0f;
        engine::GameObject* object = world.CreateGameObject("ShooterBoss", false);
        shooter = object->AddComponent<PuzzleBoss003Manager>();
        engine::GameObject* spawnerObject = Object("Gun");
        spawner = spawnerObject->AddComponent<ProjectileSpawner>();
        // The muzzle sits 3 units up, and the expected forces further down are worked out from
        // this point.
        spawner->m_projectileSpawnNode = engine::Ref<engine::Transform>(
            &Object("Muzzle", Vec3(0.0f, 3.0f, 0.0f))->transform());
        deathTrigger = Object("BossDeath");
        shooter->m_bossPositions = {engine::Ref<engine::Transform>(&Object("StationA", Vec3(-4, 0, 0))->transform()),
                                    engine::Ref<engine::Transform>(&Object("StationB", Vec3(4, 0, 0))->transform())};
        shooter->m_bossAI = engine::Ref<EnemyFollower>(boss);
        shooter->m_bossDeathTrigger = engine::Ref<engine::GameObject>(deathTrigger);
        shooter->m_projectileSpawner = engine::Ref<ProjectileSpawner>(spawner);
        shooter->m_goalAnimator = engine::Ref<engine::Animation>(goalClips);
        shooter->m_goalLowerClip = NamedClip("GoalLower", 2.0f);
        shooter->m_goalGameObject = engine::Ref<engine::GameObject>(goal);
        object->SetActive(true);
        Frames(1);
    }

    EnemyFollower* boss = nullptr;
    PuzzleBoss003Manager* shooter = nullptr;
    ProjectileSpawner* spawner = nullptr;
    engine::GameObject* deathTrigger = nullptr;
};

TEST_F(ShooterBossTest, TheLaunchForceAimsAtThePlayerAndLobsWhenThePlayerIsBelow) {
    // With a unit direction and distance d from the muzzle to the player, the expected force is
    // 0.94 * d times the direction, whose height part is multiplied by -1.88. For the player at
    // (0, -1, 3) the offset is (0, -4, 3), so d = 5 and the direction is (0, -0.8, 0.6). That
    // gives (0, 1.504, 0.6) * 4.7, about (0, 7.07, 2.82): upwards for a player below, and
    // downwards for one above.
    const struct {
        Vec3 player;
        Vec3 force;
    } cases[] = {
        {Vec3(0.0f, 3.0f, 5.0f), Vec3(0.0f, 0.0f, 0.94f * 5.0f)},
        {Vec3(0.0f, -1.0f, 3.0f), Vec3(0.0f, 1.88f * 0.8f, 0.6f) * (0.94f * 5.0f)},
        {Vec3(0.0f, 7.0f, 3.0f), Vec3(0.0f, -1.88f * 0.8f, 0.6f) * (0.94f * 5.0f)},
    };
    for (const auto& c : cases) {
        // No frame follows the move, so the force has to come from the player's position at the
        // time of the call.
        player->transform().SetPosition(c.player);
        const Vec3 force = shooter->CalculateProjectileForce();
        EXPECT_NEAR(glm::distance(force, c.force), 0.0f, 1e-4f) << c.player.y;
    }
}

TEST_F(ShooterBossTest, ItWaitsAtItsStationForItsIntervalOfPlayBeforeItMovesOn) {
    ASSERT_NE(shooter->PositionDummy(), nullptr);
    // The dummy marks the station the boss is heading for. It jumps there at once, and the
    // follower walks after it.
    EXPECT_EQ(shooter->PositionDummy()->transform().position(), Vec3(-4.0f, 0.0f, 0.0f));
    shooter->Initialize();
    Seconds(2.9f);
    EXPECT_EQ(shooter->PositionDummy()->transform().position(), Vec3(-4.0f, 0.0f, 0.0f));
    Seconds(0.5f);
    EXPECT_EQ(shooter->PositionDummy()->transform().position(), Vec3(4.0f, 0.0f, 0.0f)) << "3 s after Initialize";
    manager->SetGameState(GameState::InCutscene);
    // Longer than the ten-second interval, so a timer that also ran outside play would have moved
    // the boss on.
    Seconds(12.0f);
    EXPECT_EQ(shooter->m_currentPositionIndex, 1) << "the timer stands outside the run";
    manager->SetGameState(GameState::Ingame);
    // The walk is 8 units at speed 4, at least 2 s, and is not counted. Nine seconds are therefore
    // too few for the next change, and the four that follow are enough.
    Seconds(9.0f);
    EXPECT_EQ(shooter->m_currentPositionIndex, 1) << "walking to the station does not count";
    EXPECT_LT(glm::distance(boss->transform().position(), Vec3(4.0f, 0.0f, 0.0f)), 0.3f);
    Seconds(4.0f);
    EXPECT_EQ(shooter->m_currentPositionIndex, 0) << "ten seconds of standing in play";
    EXPECT_EQ(shooter->PositionDummy()->transform().position(), Vec3(-4.0f, 0.0f, 0.0f));
}

TEST_F(ShooterBossTest, ItsDeathTriggerIsOffWhileItDoesNotChase) {
    shooter->Initialize();
    // The first change of station comes 3 s after Initialize(), so at 3.5 s the boss is on its way
    // and its death trigger is on.
    Seconds(3.5f);
    EXPECT_TRUE(deathTrigger->activeSelf());
    shooter->GetHit();
    // Gives the manager time to switch the trigger off in its own update after the hit stops the
    // boss.
    Frames(2);
    EXPECT_FALSE(deathTrigger->activeSelf());
}

TEST_F(ShooterBossTest, TheFinishLowersTheGoalAndReportsOnce) {
    engine::GameObject* rope = Object("Rope");
    // The rope is handed over after the manager has started; it is needed only once the finish
    // runs.
    shooter->m_rope = engine::Ref<engine::GameObject>(rope);
    shooter->Finish();
    EXPECT_TRUE(GoalLowering());
    EXPECT_EQ(BossReports(), 1);
    // Called again while the first finish is still playing, which must not restart it or report
    // again.
    shooter->Finish();
    Seconds(3.1f);
    EXPECT_FALSE(rope->activeSelf());
    EXPECT_TRUE(GoalDetached());
    EXPECT_EQ(BossReports(), 1);
}

// The real medicine ball thrown from as high above the track as the kettlebell tosses it, at a
// figure built like the walking one: its transform at the feet, its body a capsule above them.
class ShooterThrowTest : public ShooterBossTest {
protected:
    void SetUp() override {
        ShooterBossTest::SetUp();
        engine::GameObject* ground = Object("Track", Vec3(0.0f, -0.5f, 0.0f));
        ground->SetTag("Ground");
        // The slab is 1 unit thick around y = -0.5, so its top lies at y = 0, level with the
        // figure's feet. Its length of 120 reaches beyond the farthest case at z = 40.
        ground->AddComponent<engine::BoxCollider>()->SetSize(Vec3(20.0f, 1.0f, 120.0f));
        figure = MakeFigure(Vec3(0.0f, 0.0f, 10.0f));
        auto ball = engine::Assets::Load<engine::Prefab>("templates/hazards/MedicineBall");
        // A fatal failure in SetUp() also keeps the test body from running, so no test goes on
        // without a ball.
        ASSERT_NE(ball, nullptr);
        spawner->m_projectilePrefab.prefab = ball;
        spawner->m_projectileSpawnNode.Get()->SetPosition(Vec3(0.0f, kTossHeight, 0.0f));
        // Shortens the wait at a station, so the next throw comes round sooner.
        shooter->m_positionChangeInterval = 2.0f;
        // The subscriptions are kept as members so that they last for the whole test; the handlers
        // write to the fixture's list and counter.
        failures = GameManager::OnFailed.Subscribe([this](DeathCause cause) { causes.push_back(cause); });
        warnings = shooter->m_onThrowWarning.Subscribe([this] { ++warningCount; });
    }

    /// The fixture's player turned into the walking figure's shape: a feet-level transform
    /// with its body capsule (tagged like the figure's) from 0.25 to 1.75 above it.
    PlayerCharacter* MakeFigure(const Vec3& feet) {
        // The player's own sphere is switched off, so that only the capsule below can take a hit.
        player->GetComponent<engine::SphereCollider>()->SetEnabled(false);
        player->transform().SetPosition(feet);
        engine::GameObject* body = world.CreateGameObject("BodyCollider", false);
        body->SetTag("Player");
        body->transform().SetParent(&player->transform(), false);
        body->transform().SetLocalPosition(Vec3(0.0f, 1.0f, 0.0f));
        auto* capsule = body->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(0.32f);
        capsule->SetHeight(1.5f);
        body->SetActive(true);
        return player;
    }

    /// Steps until the boss announces its next throw; false if it never does.
    bool UntilWarned() {
        // Compares with the count at entry, so an earlier warning does not satisfy the wait. It
        // gives up after 20 * 60 = 1200 frames, which keeps a silent boss from hanging the test.
        const int before = warningCount;
        for (int frame = 0; frame < 20 * 60 && warningCount == before; ++frame) Frames(1);
        return warningCount > before;
    }
    int Balls() const { return static_cast<int>(world.FindObjectsOfType<Projectile>().size()); }

    /// Height of the throw above the figure's feet, as on the stage.
    static constexpr float kTossHeight = 7.0f;
    PlayerCharacter* figure = nullptr;
    std::vector<DeathCause> causes;
    engine::Subscription failures;
    engine::Subscription warnings;
    int warningCount = 0;
};

TEST_F(ShooterThrowTest, TheThrowIsAnnouncedASecondAheadAndItsSpotMarked) {
    // Starts well away from the figure, so the equal positions at the end can only come from the
    // boss moving the marker.
    engine::GameObject* spot = Object("ThrowTarget", Vec3(9.0f, 0.0f, -9.0f));
    shooter->m_throwTarget = engine::Ref<engine::Transform>(&spot->transform());
    int throws = 0;
    // Counts throw events apart from the balls, so the test sees both the announcement of a throw
    // and its projectile.
    engine::Subscription thrown = shooter->m_onThrow.Subscribe([&throws] { ++throws; });
    shooter->Initialize();
    ASSERT_TRUE(UntilWarned());
    EXPECT_EQ(Balls(), 0);
    Seconds(0.9f);
    EXPECT_EQ(Balls(), 0) << "the warning comes a second before the ball";
    EXPECT_EQ(throws, 0);
    Seconds(0.2f);
    EXPECT_EQ(Balls(), 1);
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(warningCount, 1) << "one warning per throw";
    EXPECT_EQ(spot->transform().position(), figure->transform().position());
}

TEST_F(ShooterThrowTest, ABallHitsAFigureThatStaysAndMissesOneThatWalksOn) {
    // The walking figure covers about 1.4 units a second.
    const Vec3 onwards(0.0f, 0.0f, -1.4f), back(0.0f, 0.0f, 1.4f), aside(1.4f, 0.0f, 0.0f);
    const struct {
        float distance;
        Vec3 walk;  // from the warning on
        bool hit;
    } cases[] = {
        {8.0f, Vec3(0.0f), true}, {20.0f, Vec3(0.0f), true}, {40.0f, Vec3(0.0f), true}, {8.0f, onwards, false},
        {20.0f, onwards, false},  {40.0f, onwards, false},   {20.0f, back, false},      {40.0f, aside, false},
    };
    shooter->Initialize();
    // One boss runs through all the cases, so each one waits for that boss's next warning rather
    // than starting it again.
    for (const auto& c : cases) {
        // The figure is in place before the warning, so the announced throw is meant for the
        // distance under test.
        figure->transform().SetPosition(Vec3(0.0f, 0.0f, c.distance));
        ASSERT_TRUE(UntilWarned()) << c.distance;
        // Drops anything recorded while waiting, so the result belongs to this throw alone.
        causes.clear();
        // Four seconds cover the one-second warning and the flight; a hit ends the wait early.
        for (int frame = 0; frame < 4 * 60 && causes.empty(); ++frame) {
            // Moves the figure by its speed times the length of a frame, so the walk does not
            // depend on the number of steps.
            figure->transform().SetPosition(figure->transform().position() + c.walk * tromble::testing::kFrame);
            Frames(1);
        }
        // A hit has to be exactly one failure with the cause Hit; a fall or a double report would
        // not pass.
        EXPECT_EQ(causes == std::vector<DeathCause>{DeathCause::Hit}, c.hit)
            << "distance " << c.distance << ", walking " << c.walk.x << "," << c.walk.z;
        // After a miss the figure is still in play and the next case can follow directly. After a
        // hit it is revived and play resumed, since the boss's timer stands still outside the run.
        if (causes.empty()) continue;
        manager->Revive();
        Frames(1);
        manager->SetGameState(GameState::Ingame);
    }
}

TEST_F(ShooterThrowTest, AReviveGivesTheFigureTheWholeIntervalAndANewWarning) {
    shooter->Initialize();
    ASSERT_TRUE(UntilWarned());
    // Half of the warning second has passed, so a throw is pending when the figure dies.
    Seconds(0.5f);
    // The figure dies from something other than the ball, which shows that the pending throw is
    // dropped for any death and not just for its own hit.
    figure->Die(DeathCause::NotOnGround);
    manager->Revive();
    Frames(1);
    manager->SetGameState(GameState::Ingame);
    ASSERT_TRUE(UntilWarned());
    EXPECT_EQ(Balls(), 0) << "no throw left over from before the revive";
    // The new warning again leads to a throw about a second later, and the single ball shows that
    // the old one did not come along.
    Seconds(1.1f);
    EXPECT_EQ(Balls(), 1);
}

// ----- boss 4: the car -----

class CarBossTest : public BossManagerTest {
protected:
    void SetUp() override {
        BossManagerTest::SetUp();
        MakeGoal();
        engine::GameObject* object = world.CreateGameObject("CarBoss", false);
        object->transform().SetPosition(Vec3(0.0f, 0.0f, -8.0f));
        object->AddComponent<engine::NavMeshAgent>();
        // `withBody` is read here, so a derived fixture has to set it before it calls this
        // SetUp().
        if (withBody) object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* body = object->AddComponent<engine::SphereCollider>();
        body->SetRadius(0.8f);
        // The car touches things as a trigger: it meets a nail without being pushed or stopped by
        // it.
        body->SetIsTrigger(true);
        follower = object->AddComponent<EnemyFollower>();
        follower->m_chaseDistance = 30.0f;
        carBoss = object->AddComponent<PuzzleBoss004Manager>();
        carModel = Object("CarModel");
        carModel->transform().SetParent(&object->transform(), false);
        carBoss->m_bossCar = engine::Ref<Car>(carModel->AddComponent<Car>());
        rope = Object("Rope");
        // The end trigger lies at z = 20, away from the car at z = -8 and the player at z = 4, so
        // it fires only when the manager sets it off.
        ending = TriggerVolume("EndTrigger", Vec3(0.0f, 0.0f, 20.0f));
        auto* endEvent = ending->AddComponent<TriggerEventSimple>();
        // Subscribed before the trigger becomes active, so no firing can be missed.
        endFired = endEvent->m_customEvents.Subscribe([this] { ++endings; });
        ending->SetActive(true);
        carBoss->m_endTrigger = engine::Ref<TriggerEventSimple>(endEvent);
        carBoss->m_rope = engine::Ref<engine::GameObject>(rope);
        carBoss->m_goalAnimator = engine::Ref<engine::Animation>(goalClips);
        carBoss->m_goalLowerClip = NamedClip("GoalLower", 2.0f);
        object->SetActive(true);
        Frames(1);
    }
    engine::Collider& Nail(const Vec3& position) {
        engine::GameObject* nail = Object("Nail", position);
        // A kinematic body keeps the nail where it is put, instead of letting it fall or be
        // knocked away.
        nail->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* collider = nail->AddComponent<engine::BoxCollider>();
        collider->SetSize(Vec3(0.1f, 0.1f, 0.5f));
        return *collider;
    }

    /// Whether the boss's object carries a kinematic body under its trigger.
    bool withBody = true;
    EnemyFollower* follower = nullptr;
    PuzzleBoss004Manager* carBoss = nullptr;
    engine::GameObject* carModel = nullptr;
    engine::GameObject* rope = nullptr;
    engine::GameObject* ending = nullptr;
    engine::Subscription endFired;
    int endings = 0;
};

TEST_F(CarBossTest, EverySpilledNailStaysAnObstacleOfTheBoss) {
    carBoss->AddObstacle(Nail(Vec3(1.0f, 0.0f, 0.0f)));
    carBoss->AddObstacle(Nail(Vec3(2.0f, 0.0f, 0.0f)));
    EXPECT_EQ(follower->m_obstacles.size(), 2u);
    carBoss->AddObstacle(Nail(Vec3(3.0f, 0.0f, 0.0f)));
    // A third nail is added to the list; it does not push out the first.
    ASSERT_EQ(follower->m_obstacles.size(), 3u);
    // The manager and the follower have to hold the same nail in first place.
    EXPECT_EQ(follower->m_obstacles[0].Get(), carBoss->m_obstacles[0].Get());
}

// The nails come to rest (asleep) before the car reaches them; with or without a body of its
// own, the car's trigger meets them.
class CarBossBodyTest : public CarBossTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // Has to come before the base SetUp(), which decides from this value whether to add a
        // body.
        withBody = GetParam();
        CarBossTest::SetUp();
    }
};

TEST_P(CarBossBodyTest, SpilledNailsLyingOnTheRoadHitTheBoss) {
    // Gives the nails something to land and come to rest on.
    Floor();
    auto prefab = engine::Assets::Load<engine::Prefab>("templates/hazards/Nails");
    ASSERT_TRUE(prefab);
    // At z = -4 the nails lie on the straight line from the car at z = -8 to the player at z = 4,
    // so the chase leads over them.
    engine::GameObject* nails = engine::Instantiate(*prefab, Vec3(0.0f, 0.0f, -4.0f), engine::IdentityQuat());
    carBoss->AddObstacle(*nails->GetComponent<engine::Collider>());
    // Time for the nails to settle and for the car to cover the 4 units to them.
    Seconds(8.0f);
    EXPECT_TRUE(follower->IsDead()) << "the car chasing the player drove over the nails";
}

// Runs the same test with and without a body on the car, and names the two runs for the report.
INSTANTIATE_TEST_SUITE_P(CarBoss, CarBossBodyTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "KinematicBody" : "NoBody";
                         });

TEST_F(CarBossTest, TheBossDrivingIntoANailDiesAndTheEndRunsOnce) {
    // The car needs a moment to get moving, so that it is really driving when it meets the nail.
    Seconds(1.0f);
    EXPECT_GT(carBoss->m_speed, 0.1f) << "the car drives after the player";
    // Placed at the car's own position, so the two overlap from the next physics step and the test
    // does not depend on steering.
    engine::Collider& nail = Nail(follower->transform().position());
    carBoss->AddObstacle(nail);
    Frames(3);
    EXPECT_TRUE(follower->IsDead()) << "a follower without hit points dies at its first hit";
    EXPECT_FALSE(carModel->activeSelf());
    EXPECT_EQ(BossReports(), 1);
    // The end trigger fires about one second after the death: not yet at 0.9 s, and once by 1.1 s.
    Seconds(0.9f);
    EXPECT_EQ(endings, 0);
    Seconds(0.2f);
    EXPECT_EQ(endings, 1);
    Seconds(0.5f);
    EXPECT_TRUE(GoalLowering());
    // About 4.6 s after the death, the rope has been taken away.
    Seconds(3.0f);
    EXPECT_FALSE(rope->activeSelf());
    // Reports the death a second time by hand; neither the mission count nor the end trigger may
    // react again.
    carBoss->OnDeath();
    Seconds(5.0f);
    EXPECT_EQ(BossReports(), 1);
    EXPECT_EQ(endings, 1);
}

}  // namespace
