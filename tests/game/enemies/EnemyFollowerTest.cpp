// The follower on a small walkable floor: what it walks to, how fast, when it stands still, how
// obstacles hit it and where a revive puts it.
#include "../level/LevelObjectTestSupport.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/EnemyFollower.h"
#include "game/player/HitpointData.h"

namespace tromble::testing {
namespace {

using engine::Vec3;

// Puts a follower at the origin of a walkable floor with the player three units away, lets
// simulated time pass and reads back its position, destination, speed and events. The fixture
// builds the floor, the manager and the player first, because MakeFollower activates the follower
// at once and runs a frame. Tests about walking leave the game in Ingame. Tests about thresholds
// or contacts switch to WaitingForStart, which pins the follower to the origin while its
// destination and speed are still worked out, so distances in their case tables are exact.
class EnemyFollowerTest : public LevelObjectTest {
protected:
    void SetUp() override {
        LevelObjectTest::SetUp();
        MakeNavFloor(40.0f);
        manager = MakeGameManager(GameState::Ingame);
        player = MakePlayer(Vec3(3.0f, 0.0f, 0.0f));
    }

    /// A follower at the origin with a trigger sphere of radius 0.5; `configure` sets its
    /// fields before it starts.
    EnemyFollower* MakeFollower(const std::function<void(EnemyFollower&)>& configure = {}) {
        // Created inactive so that the components and the fields set by `configure` are in place
        // before anything starts; SetActive below is what brings it to life.
        engine::GameObject* object = world.CreateGameObject("Grater", false);
        object->AddComponent<engine::NavMeshAgent>();
        auto* trigger = object->AddComponent<engine::SphereCollider>();
        trigger->SetRadius(0.5f);
        trigger->SetIsTrigger(true);
        auto* follower = object->AddComponent<EnemyFollower>();
        // The default argument is an empty function, and calling one throws, hence the test before
        // the call.
        if (configure) configure(*follower);
        object->SetActive(true);
        // One frame lets the follower start, so tests get it already running, with that frame
        // spent before their own timing begins.
        Frames(1);
        return follower;
    }

    /// A kinematic ball that can be pushed into the follower's volume.
    engine::SphereCollider* Ball(const std::string& name, const Vec3& position) {
        engine::GameObject* ball = world.CreateGameObject(name, false);
        ball->transform().SetPosition(position);
        // Kinematic, so the ball stays exactly where a test puts it instead of falling or being
        // pushed. With radius 0.3 against the follower's 0.5 they touch once their centres are
        // closer than 0.8.
        ball->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* collider = ball->AddComponent<engine::SphereCollider>();
        collider->SetRadius(0.3f);
        ball->SetActive(true);
        return collider;
    }

    void PutPlayer(const Vec3& position) { player->transform().SetPosition(position); }

    static float Distance(const engine::Component& a, const Vec3& b) {
        return glm::distance(a.transform().position(), b);
    }

    GameManager* manager = nullptr;
    PlayerCharacter* player = nullptr;
};

TEST_F(EnemyFollowerTest, WalksToANearTargetAndStopsBesideIt) {
    EnemyFollower* follower = MakeFollower();
    Seconds(1.0f);
    EXPECT_TRUE(follower->IsChasing());
    EXPECT_TRUE(follower->IsMoving());
    Seconds(5.0f);
    EXPECT_LT(Distance(*follower, player->transform().position()), 0.6f);
}

TEST_F(EnemyFollowerTest, WalksHomeOnceTheTargetIsOutOfItsChaseRadius) {
    EnemyFollower* follower = MakeFollower();
    // The follower has to be well away from home first; otherwise the final check near the origin
    // would also pass for one that never moved.
    Seconds(1.5f);
    const float left = Distance(*follower, Vec3(0.0f));
    ASSERT_GT(left, 0.5f);
    // Nine units from home, and farther still from the follower, which has walked the other way
    // along x. The player is therefore out of reach whichever of the two points the radius is
    // measured from.
    PutPlayer(Vec3(-9.0f, 0.0f, 0.0f));
    Seconds(5.0f);
    EXPECT_LT(Distance(*follower, Vec3(0.0f)), 0.2f);
    EXPECT_EQ(follower->Destination(), Vec3(0.0f));
}

TEST_F(EnemyFollowerTest, TheChaseRadiusIsInclusive) {
    manager->SetGameState(GameState::WaitingForStart);  // it stands still, the rules still run
    EnemyFollower* follower = MakeFollower();
    // The rows 5.0 and 5.01 pin the default radius from both sides: exactly 5 units still follows,
    // a hundredth more sends it home.
    const struct {
        float distance;
        bool follows;
    } cases[] = {{4.0f, true}, {5.0f, true}, {5.01f, false}, {12.0f, false}};
    for (const auto& c : cases) {
        PutPlayer(Vec3(0.0f, 0.0f, c.distance));
        Frames(1);
        // Vectors are compared exactly, which works because the destination is the target's own
        // position or the origin. The distance is appended so that a failure names its row.
        EXPECT_EQ(follower->Destination(), c.follows ? Vec3(0.0f, 0.0f, c.distance) : Vec3(0.0f)) << c.distance;
    }
}

TEST_F(EnemyFollowerTest, SpeedsUpOnlyBeyondItsSpeedUpDistance) {
    manager->SetGameState(GameState::WaitingForStart);
    EnemyFollower* follower = MakeFollower([](EnemyFollower& f) {
        f.m_useSpeedUp = true;
        // The rows reach 30 units, far past the default chase radius, so distance chasing is
        // switched off to keep it from affecting the result.
        f.m_useDistanceChasing = false;
        f.m_speed = 1.5f;
        f.m_speedMultiplier = 3.0f;
    });
    // Here the limit is exclusive, unlike the chase radius: at exactly 10 units the speed stays
    // 1.5, and at 10.01 it becomes 1.5 * 3 = 4.5.
    const struct {
        float distance;
        float speed;
    } cases[] = {{2.0f, 1.5f}, {10.0f, 1.5f}, {10.01f, 4.5f}, {30.0f, 4.5f}};
    for (const auto& c : cases) {
        PutPlayer(Vec3(c.distance, 0.0f, 0.0f));
        Frames(1);
        EXPECT_FLOAT_EQ(follower->GetSpeed(), c.speed) << c.distance;
    }
}

TEST_F(EnemyFollowerTest, StandsStillOutsideTheRunAndGoesOnWhenItResumes) {
    EnemyFollower* follower = MakeFollower();
    // The states follow one another without a return to Ingame, so the first pass shows the
    // follower halting and the later ones show that changing between halted states does not
    // release it.
    for (GameState state : {GameState::WaitingForStart, GameState::InCutscene, GameState::WaitingForRevive}) {
        manager->SetGameState(state);
        // Two frames let the new state take effect before the position is sampled; from then on it
        // must not change at all, as the comparison is exact.
        Frames(2);
        const Vec3 held = follower->transform().position();
        Seconds(1.0f);
        EXPECT_EQ(follower->transform().position(), held) << engine::EnumToString(state);
        EXPECT_FALSE(follower->IsMoving());
    }
    manager->SetGameState(GameState::Ingame);
    Seconds(1.0f);
    EXPECT_TRUE(follower->IsMoving());
}

TEST_F(EnemyFollowerTest, WaitsForALevelEventWhenItDoesNotStartOnItsOwn) {
    EnemyFollower* follower = MakeFollower([](EnemyFollower& f) { f.m_initializeOnStart = false; });
    Seconds(1.0f);
    EXPECT_FALSE(follower->IsChasing());
    EXPECT_EQ(follower->transform().position(), Vec3(0.0f));
    // Stands in for the level event. The follower has had the player in range for a second by now,
    // so this call is what sets it going.
    follower->InitializeChase();
    Seconds(1.0f);
    EXPECT_TRUE(follower->IsChasing());
    EXPECT_GT(Distance(*follower, Vec3(0.0f)), 0.3f);
}

TEST_F(EnemyFollowerTest, AListedObstacleKillsItOnceAndOthersPassThrough) {
    // Both balls wait six units away, well outside the 0.8 contact distance, and are moved in one
    // after the other.
    engine::SphereCollider* stranger = Ball("Stranger", Vec3(0.0f, 0.0f, -6.0f));
    engine::SphereCollider* pin = Ball("RollingPin", Vec3(0.0f, 0.0f, 6.0f));
    // Keeps the follower at the origin, so a ball moved there is certain to overlap it.
    manager->SetGameState(GameState::WaitingForStart);
    int deaths = 0;
    EnemyFollower* follower = MakeFollower(
        [&](EnemyFollower& f) { f.m_obstacles = {engine::Ref<engine::Collider>(pin)}; });
    engine::Subscription onDeath = follower->OnDeath.Subscribe([&] { ++deaths; });

    stranger->transform().SetPosition(Vec3(0.0f));
    Frames(3);
    EXPECT_EQ(deaths, 0);
    EXPECT_FALSE(follower->IsDead());

    // The stranger is still lying in the volume, so the death that follows can be put down to the
    // listed pin.
    pin->transform().SetPosition(Vec3(0.0f));
    Frames(3);
    // Without hit points a second hit would run the death again, so one death over three frames of
    // overlap means the contact was taken once. The pin's collider is switched off as part of it.
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(follower->IsDead());
    EXPECT_FALSE(follower->IsChasing());
    EXPECT_FALSE(pin->enabled());
}

TEST_F(EnemyFollowerTest, AHitThatLeavesHitPointsPausesItThenItGoesOnAtTheNewSpeed) {
    auto* hitpoints = Object("Hitpoints")->AddComponent<HitpointData>();
    hitpoints->UseSpeedValues = true;
    // The entries are used from the back: with two hit points the speed comes from index 1 (1.0),
    // and after one hit from index 0 (2.5).
    hitpoints->m_hitpointData.resize(2);
    hitpoints->m_hitpointData[0].Speed = 2.5f;
    hitpoints->m_hitpointData[1].Speed = 1.0f;
    int hits = 0;
    EnemyFollower* follower = MakeFollower([&](EnemyFollower& f) {
        f.m_hitpointData = engine::Ref<HitpointData>(hitpoints);
        f.m_delayOnHit = 1.0f;
    });
    engine::Subscription onHit = follower->OnGetHit.Subscribe([&] { ++hits; });
    EXPECT_FLOAT_EQ(follower->GetSpeed(), 1.0f);

    follower->GetHit();
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(follower->IsChasing());
    EXPECT_FLOAT_EQ(follower->GetSpeed(), 0.0f);
    // 0.9 s and then 1.1 s after the hit lie on either side of the one-second delay set above.
    Seconds(0.9f);
    EXPECT_FALSE(follower->IsChasing());
    Seconds(0.2f);
    EXPECT_TRUE(follower->IsChasing());
    EXPECT_FLOAT_EQ(follower->GetSpeed(), 2.5f);

    follower->GetHit();  // the last hit point
    EXPECT_TRUE(follower->IsDead());
    follower->GetHit();  // already dead: ignored
    // OnGetHit is raised for a hit that is survived. Of the three calls the second killed and the
    // third was ignored, so the count stays at one.
    EXPECT_EQ(hits, 1);
}

// With no HitpointData there is no guard against repeats: each GetHit raises OnDeath, in contrast
// to the test above, where a dead follower ignores further hits.
TEST_F(EnemyFollowerTest, WithoutHitPointsEveryHitRunsTheDeathAgain) {
    int deaths = 0;
    EnemyFollower* follower = MakeFollower();
    engine::Subscription onDeath = follower->OnDeath.Subscribe([&] { ++deaths; });
    follower->GetHit();
    follower->GetHit();
    EXPECT_EQ(deaths, 2);
    const Vec3 held = follower->transform().position();
    Seconds(1.0f);
    EXPECT_EQ(follower->transform().position(), held);
}

TEST_F(EnemyFollowerTest, ARevivePutsItBackWhereItWasWhileThePlayerWasFarAway) {
    PutPlayer(Vec3(0.0f, 0.0f, 18.0f));
    engine::GameObject* bait = Object("Bait", Vec3(4.0f, 0.0f, 0.0f));
    EnemyFollower* follower = MakeFollower(
        [&](EnemyFollower& f) { f.m_chaseTarget = engine::Ref<engine::Transform>(&bait->transform()); });
    Seconds(1.0f);
    const Vec3 farPose = follower->transform().position();
    // The remembered pose must differ from the origin, or a revive that merely sent the follower
    // home would pass too.
    ASSERT_GT(farPose.x, 0.3f);
    PutPlayer(Vec3(0.0f, 0.0f, 5.0f));  // close: the pose is no longer remembered
    Seconds(1.5f);
    // It must also have moved on clearly since then, so that staying put on a revive would fail.
    // The tolerance of 0.02 below leaves room for a small step between the remembered and the
    // sampled pose.
    ASSERT_GT(follower->transform().position().x, farPose.x + 0.3f);

    player->Die(DeathCause::Hit);
    manager->Revive();
    EXPECT_LT(glm::distance(follower->transform().position(), farPose), 0.02f);
    Frames(2);
    EXPECT_LT(glm::distance(follower->transform().position(), farPose), 0.02f);  // agent off until the run goes on
}

TEST_F(EnemyFollowerTest, FollowsAnExternalTargetUntilSentHome) {
    engine::GameObject* boss = Object("BossMark", Vec3(-3.0f, 0.0f, 0.0f));
    // A radius of 20 keeps the mark and the player both in range, and they lie on opposite sides
    // of the origin, so ending up at the mark proves the target was replaced.
    EnemyFollower* follower = MakeFollower([](EnemyFollower& f) { f.m_chaseDistance = 20.0f; });
    follower->SetTargetExternally(engine::Ref<engine::Transform>(&boss->transform()));
    Seconds(5.0f);
    EXPECT_LT(Distance(*follower, boss->transform().position()), 0.6f);
    follower->ResetTargetToOrigin();
    // Read without a frame in between: the call itself changes the destination.
    EXPECT_EQ(follower->Destination(), Vec3(0.0f));
}

}  // namespace
}  // namespace tromble::testing
