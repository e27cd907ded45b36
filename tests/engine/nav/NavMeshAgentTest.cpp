// The agent component on a scene built from walkable and obstacle components: walking round a
// carved box, stopping distance, facing, the disabled rule, direct pose writes, rebuilds.
#include <gtest/gtest.h>

#include "NavSceneFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;
using navtest::Horizontal;

namespace {

/// A 20 x 20 floor with a wall box along z = 0 from x = -10 to 6; the way round is at x > 6.
class WalledScene : public navtest::NavScene {
protected:
    WalledScene() {
        AddFloor(Vec3(0.0f), 20.0f, 20.0f);
        AddObstacle(Vec3(-2.0f, 0.0f, 0.0f), Vec3(16.0f, 2.5f, 1.0f));
    }
    static bool InsideWall(const Vec3& p) { return std::abs(p.z) < 0.5f && p.x < 6.0f; }

    const Vec3 start{0.0f, 0.0f, -5.0f};
    const Vec3 goal{0.0f, 0.0f, 5.0f};
};

TEST_F(WalledScene, AgentWalksRoundTheObstacleAndStopsWithinItsStoppingDistance) {
    NavMeshAgent* agent = AddAgent(start);
    agent->SetStoppingDistance(0.5f);
    ASSERT_TRUE(agent->SetDestination(goal));
    EXPECT_TRUE(agent->pathPending());  // the mesh is built on the first frame

    bool crossedWall = false;
    float maxSpeed = 0.0f;
    const bool arrived = StepUntil(20.0f, [&] {
        crossedWall = crossedWall || InsideWall(agent->transform().position());
        maxSpeed = std::max(maxSpeed, glm::length(agent->velocity()));
        return !agent->pathPending() && !agent->hasPath();
    });
    ASSERT_TRUE(arrived);
    EXPECT_FALSE(crossedWall);
    const Vec3 end = agent->transform().position();
    EXPECT_LE(Horizontal(end, goal), 0.5f + 0.1f);
    EXPECT_GT(Horizontal(end, goal), 0.2f);  // it stopped short, at the stopping distance
    EXPECT_NEAR(maxSpeed, 3.5f, 0.2f);
    EXPECT_LE(agent->remainingDistance(), 0.5f + 0.05f);
    Frames(30);
    EXPECT_LT(glm::length(agent->velocity()), 0.05f);
    EXPECT_LT(Horizontal(agent->transform().position(), end), 0.05f);
}

TEST_F(WalledScene, AgentDrivesARigidBodyAsKinematicAndGivesItBackWhenDisabled) {
    GameObject* object = world.CreateGameObject("Car", false);
    object->transform().SetPosition(start);
    auto* body = object->AddComponent<Rigidbody>();
    auto* agent = object->AddComponent<NavMeshAgent>();
    object->SetActive(true);
    EXPECT_TRUE(body->isKinematic());
    agent->SetDestination(goal);
    Frames(30);
    EXPECT_GT(Horizontal(object->transform().position(), start), 0.5f);  // gravity did not win
    agent->SetEnabled(false);
    EXPECT_FALSE(body->isKinematic());
}

TEST_F(WalledScene, AgentTurnsTowardsItsVelocityAtItsAngularSpeed) {
    NavMeshAgent* agent = AddAgent(Vec3(8.0f, 0.0f, -5.0f));
    agent->SetAngularSpeed(90.0f);
    agent->SetDestination(Vec3(-8.0f, 0.0f, -5.0f));  // straight towards -x: a yaw of 270
    Frames(31);                                       // 30 frames of walking after the build frame
    EXPECT_NEAR(agent->transform().eulerAngles().y, 360.0f - 45.0f, 3.0f);
    Frames(60);
    EXPECT_NEAR(agent->transform().eulerAngles().y, 270.0f, 2.0f);
}

TEST_F(WalledScene, DisabledAgentStandsStillAndResumesFromAPoseWrittenMeanwhile) {
    NavMeshAgent* agent = AddAgent(start);
    agent->SetDestination(goal);
    Frames(20);
    agent->SetEnabled(false);
    const Vec3 stopped = agent->transform().position();
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_EQ(agent->velocity(), Vec3(0.0f));
    {
        ScopedLogCapture log;
        EXPECT_FALSE(agent->SetDestination(goal));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "disabled agent"));
    }
    Frames(30);
    EXPECT_EQ(agent->transform().position(), stopped);

    const Vec3 revive(-4.0f, 0.0f, 6.0f);  // across the wall
    agent->transform().SetPosition(revive);
    Frames(5);
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());  // the destination was forgotten
    Frames(5);
    EXPECT_LT(Horizontal(agent->transform().position(), revive), 0.05f);
    ASSERT_TRUE(agent->SetDestination(goal));
    ASSERT_TRUE(StepUntil(5.0f, [&] { return !agent->pathPending() && !agent->hasPath(); }));
    EXPECT_LT(Horizontal(agent->transform().position(), goal), 0.1f);
}

TEST_F(WalledScene, PoseWrittenWhileEnabledMovesTheAgentAndKeepsItsDestination) {
    NavMeshAgent* agent = AddAgent(start);
    agent->SetDestination(goal);
    Frames(10);
    const Vec3 jump(0.0f, 0.0f, 2.0f);  // past the wall, close to the goal
    agent->transform().SetPosition(jump);
    Frames(1);
    EXPECT_LT(Horizontal(agent->transform().position(), jump), 0.2f);
    // Had it gone back to where it was it would need several seconds to get round the wall.
    ASSERT_TRUE(StepUntil(2.0f, [&] { return !agent->pathPending() && !agent->hasPath(); }));
    EXPECT_LT(Horizontal(agent->transform().position(), goal), 0.1f);
}

TEST_F(WalledScene, WarpMovesTheObjectAndDropsTheDestination) {
    NavMeshAgent* agent = AddAgent(start);
    agent->SetDestination(goal);
    Frames(10);
    EXPECT_TRUE(agent->Warp(Vec3(8.0f, 0.0f, 8.0f)));
    EXPECT_EQ(agent->transform().position(), Vec3(8.0f, 0.0f, 8.0f));
    Frames(30);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LT(Horizontal(agent->transform().position(), Vec3(8.0f, 0.0f, 8.0f)), 0.05f);
    EXPECT_FALSE(agent->Warp(Vec3(50.0f, 0.0f, 0.0f)));  // off the mesh
}

TEST_F(WalledScene, RemovingTheObstacleRebuildsTheMeshAndAgentsKeepGoing) {
    NavMeshAgent* agent = AddAgent(start);
    agent->SetDestination(goal);
    Frames(2);
    ASSERT_TRUE(agent->hasPath());
    world.Destroy(world.FindObjectOfType<NavObstacle>());
    Frames(1);
    // With the wall gone the straight way takes under 4 seconds at 3.5 units per second.
    bool crossedWall = false;
    ASSERT_TRUE(StepUntil(3.5f, [&] {
        crossedWall = crossedWall || InsideWall(agent->transform().position());
        return !agent->pathPending() && !agent->hasPath();
    }));
    EXPECT_TRUE(crossedWall);
}

TEST_F(WalledScene, DestinationOffTheMeshIsRefused) {
    NavMeshAgent* agent = AddAgent(start);
    Frames(1);
    ScopedLogCapture log;
    EXPECT_FALSE(agent->SetDestination(Vec3(40.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not on the navigation mesh"));
    EXPECT_FALSE(agent->hasPath());
}

TEST(NavMeshAgentScene, WithoutWalkablesAgentsStayOffTheMeshWithOneWarning) {
    World world;
    GameObject* object = world.CreateGameObject("Agent");
    object->transform().SetPosition(Vec3(1.0f, 0.0f, 2.0f));
    auto* agent = object->AddComponent<NavMeshAgent>();
    ScopedLogCapture log;
    for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);
    EXPECT_EQ(log.CountAt(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("no active NavWalkable"));
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_EQ(object->transform().position(), Vec3(1.0f, 0.0f, 2.0f));
}

}  // namespace
