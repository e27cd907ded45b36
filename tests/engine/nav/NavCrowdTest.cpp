/*
 * Checks path finding and a crowd of walking agents on a small navigation mesh built in memory. A
 * wall with one gap crosses the floor, so the straight way from start to goal is blocked and a
 * correct path has to make a detour. The crowd is built from the mesh, so the mesh comes first;
 * agents are then added, addressed by id, given a destination and moved by fixed steps until a
 * condition holds or the simulated time runs out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "NavTestGeometry.h"
#include "engine/core/Log.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"

using engine::NavAgentId;
using engine::NavAgentParams;
using engine::NavCrowd;
using engine::NavMesh;
using engine::OffMeshLinkDesc;
using engine::Vec3;

namespace {

// One step in seconds. Time limits in these tests count simulated time, not time on the clock.
constexpr float kStep = 1.0f / 60.0f;

/// A 20 x 20 floor split by a wall along z = 0 that leaves a gap at x > 6.
std::unique_ptr<NavMesh> BuildWalledFloor() {
    navtest::Geometry geometry;
    geometry.AddFloor(-10.0f, -10.0f, 10.0f, 10.0f);
    // The box starts at the floor's edge at x = -10 and ends at x = 6, so the strip up to x = 10
    // is the only way across.
    geometry.AddBox({-10.0f, 0.0f, -0.5f}, {6.0f, 2.5f, 0.5f});
    return NavMesh::Build(geometry.vertices, geometry.indices, {});
}

/// Steps the crowd until `done` holds or `seconds` have passed; returns whether it held.
bool StepUntil(NavCrowd& crowd, float seconds, const std::function<bool()>& done) {
    // Steps first and asks afterwards, so a condition that already holds still costs one step.
    // With a predicate that is never true this is a plain wait: 2 seconds are about 120 steps.
    for (float t = 0.0f; t < seconds; t += kStep) {
        crowd.Update(kStep);
        if (done()) {
            return true;
        }
    }
    return false;
}

// Leaves out y, so a small difference in height between the agent and its target does not count as
// distance.
float Horizontal(const Vec3& a, const Vec3& b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

class WalledFloor : public ::testing::Test {
protected:
    void SetUp() override {
        mesh = BuildWalledFloor();
        // A fatal failure here leaves SetUp before the null mesh is dereferenced, and gtest then
        // skips the test body.
        ASSERT_NE(mesh, nullptr);
        crowd = std::make_unique<NavCrowd>(*mesh, 8);
    }
    // Declared before the crowd so that it is destroyed after it, as members are destroyed in
    // reverse order.
    std::unique_ptr<NavMesh> mesh;
    std::unique_ptr<NavCrowd> crowd;
    // Start and goal face each other across the wall at x = 0, well away from the gap.
    const Vec3 start{0.0f, 0.0f, -5.0f};
    const Vec3 goal{0.0f, 0.0f, 5.0f};
};

// hypot(6, 5) is the leg from the start to the wall's end at (6, 0), about 7.81, so the path has
// to be longer than 15.6.
TEST_F(WalledFloor, PathGoesAroundTheWall) {
    const engine::NavPath path = mesh->FindPath(start, goal);
    ASSERT_TRUE(path.complete);
    ASSERT_GE(path.corners.size(), 3u);
    // The straight line is 10 long; through the gap at x > 6 it is at least 2 * hypot(6, 5).
    EXPECT_GT(path.Length(), 2.0f * std::hypot(6.0f, 5.0f));
    for (const Vec3& corner : path.corners) {
        EXPECT_FALSE(std::abs(corner.z) < 0.5f && corner.x < 6.0f) << corner.x << " " << corner.z;
    }
}

TEST_F(WalledFloor, AgentWalksAroundTheWallToItsDestination) {
    const NavAgentId agent = crowd->AddAgent(start);
    ASSERT_TRUE(crowd->IsOnNavMesh(agent));
    ASSERT_TRUE(crowd->SetDestination(agent, goal));
    // The path may be ready at once or still be pending until a later Update, so both states are
    // accepted.
    EXPECT_TRUE(crowd->PathPending(agent) || crowd->HasPath(agent));

    bool crossedWall = false;
    const bool arrived = StepUntil(*crowd, 20.0f, [&] {
        const Vec3 p = crowd->Position(agent);
        // Once set, the flag stays set, so a cut through the wall at any step is caught even if
        // the agent arrives properly.
        crossedWall = crossedWall || (std::abs(p.z) < 0.5f && p.x < 6.0f);
        return crowd->HasArrived(agent);
    });
    ASSERT_TRUE(arrived);
    EXPECT_FALSE(crossedWall);
    EXPECT_LT(Horizontal(crowd->Position(agent), goal), 0.2f);
    EXPECT_FALSE(crowd->HasPath(agent));
    EXPECT_FALSE(crowd->IsPathPartial(agent));
}

TEST_F(WalledFloor, AgentSpeedAndRemainingDistanceFollowThePath) {
    NavAgentParams params;
    params.speed = 2.0f;
    const NavAgentId agent = crowd->AddAgent(start, params);
    ASSERT_TRUE(crowd->SetDestination(agent, goal));
    // At speed 2 the agent covers at most 4 units here, and at most 4 more in the second at speed
    // 4 below. The path is longer than 15.6, so it is still walking at both speed checks.
    StepUntil(*crowd, 2.0f, [] { return false; });
    EXPECT_NEAR(glm::length(crowd->Velocity(agent)), 2.0f, 0.1f);
    // Remaining distance is measured along the detour, not straight through the wall.
    EXPECT_GT(crowd->RemainingDistance(agent), glm::distance(crowd->Position(agent), goal) + 1.0f);

    crowd->SetSpeed(agent, 4.0f);
    StepUntil(*crowd, 1.0f, [] { return false; });
    EXPECT_NEAR(glm::length(crowd->Velocity(agent)), 4.0f, 0.1f);
}

TEST_F(WalledFloor, AgentStopsAtItsStoppingDistance) {
    for (float stoppingDistance : {0.0f, 1.5f, 3.0f}) {
        SCOPED_TRACE(stoppingDistance);
        NavAgentParams params;
        params.stoppingDistance = stoppingDistance;
        // This start and the target lie on the same side of the wall, so the way is a straight 14
        // units.
        const NavAgentId agent = crowd->AddAgent({8.0f, 0.0f, 5.0f}, params);
        const Vec3 target{-6.0f, 0.0f, 5.0f};
        ASSERT_TRUE(crowd->SetDestination(agent, target));
        ASSERT_TRUE(StepUntil(*crowd, 10.0f, [&] { return crowd->HasArrived(agent); }));
        // Let it brake to rest, then it must stand at (not beyond) its stopping distance.
        StepUntil(*crowd, 1.0f, [] { return false; });
        EXPECT_LT(glm::length(crowd->Velocity(agent)), 0.01f);
        EXPECT_NEAR(Horizontal(crowd->Position(agent), target), stoppingDistance, 0.3f);
        // Removed so that the agent of the next round does not find this one standing near its
        // target.
        crowd->RemoveAgent(agent);
    }
}

// Disabling freezes an agent without removing it: velocity and path are dropped and new
// destinations are refused, but the id still works for Warp() and SetEnabled().
TEST_F(WalledFloor, DisabledAgentStaysAndKeepsItsId) {
    const NavAgentId agent = crowd->AddAgent(start);
    ASSERT_TRUE(crowd->SetDestination(agent, goal));
    StepUntil(*crowd, 0.5f, [] { return false; });
    crowd->SetEnabled(agent, false);
    const Vec3 held = crowd->Position(agent);

    StepUntil(*crowd, 2.0f, [] { return false; });
    EXPECT_EQ(crowd->Position(agent), held);
    EXPECT_EQ(crowd->Velocity(agent), Vec3(0.0f));
    EXPECT_FALSE(crowd->IsOnNavMesh(agent));
    EXPECT_FALSE(crowd->HasPath(agent));
    {
        engine::ScopedLogCapture log;
        EXPECT_FALSE(crowd->SetDestination(agent, goal));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "disabled"));
    }

    // A pose written while disabled is where the agent comes back.
    const Vec3 revive{-5.0f, 0.0f, -8.0f};
    crowd->Warp(agent, revive);
    crowd->SetEnabled(agent, true);
    EXPECT_TRUE(crowd->IsOnNavMesh(agent));
    EXPECT_LT(Horizontal(crowd->Position(agent), revive), 0.01f);
    // The path was dropped on disabling, so the agent needs its destination again before it walks.
    ASSERT_TRUE(crowd->SetDestination(agent, goal));
    EXPECT_TRUE(StepUntil(*crowd, 20.0f, [&] { return crowd->HasArrived(agent); }));
}

TEST_F(WalledFloor, WarpMovesAnEnabledAgentAndDropsItsPath) {
    const NavAgentId agent = crowd->AddAgent(start);
    ASSERT_TRUE(crowd->SetDestination(agent, goal));
    StepUntil(*crowd, 0.5f, [] { return false; });
    const Vec3 elsewhere{-8.0f, 0.0f, 8.0f};
    EXPECT_TRUE(crowd->Warp(agent, elsewhere));
    // These steps matter: with the old path still in force the agent would walk away from the new
    // place.
    StepUntil(*crowd, 0.5f, [] { return false; });
    EXPECT_LT(Horizontal(crowd->Position(agent), elsewhere), 0.01f);
    EXPECT_FALSE(crowd->HasPath(agent));
    EXPECT_EQ(crowd->RemainingDistance(agent), 0.0f);
}

// An agent added 30 units above the floor still gets an id, but it is off the mesh and cannot take
// a destination. Asking for a removed agent gives a zero position and a logged error.
TEST_F(WalledFloor, OffMeshPositionsAndBadIdsAreReportedNotFatal) {
    engine::ScopedLogCapture log;
    const NavAgentId floating = crowd->AddAgent({0.0f, 30.0f, 0.0f});
    EXPECT_NE(floating, engine::kNoNavAgent);
    EXPECT_FALSE(crowd->IsOnNavMesh(floating));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not on the navigation mesh"));
    EXPECT_FALSE(crowd->SetDestination(floating, goal));

    const NavAgentId agent = crowd->AddAgent(start);
    // (50, 50) lies far outside the floor, which ends at 10, so the request fails and leaves no
    // path.
    EXPECT_FALSE(crowd->SetDestination(agent, {50.0f, 0.0f, 50.0f}));
    EXPECT_FALSE(crowd->HasPath(agent));

    crowd->RemoveAgent(agent);
    EXPECT_FALSE(crowd->Contains(agent));
    EXPECT_EQ(crowd->Position(agent), Vec3(0.0f));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no agent with id"));
    EXPECT_NE(crowd->AddAgent(start), agent) << "ids are not reused";
}

// Places are counted per agent, enabled or not. Removing a frees one of the two, the next agent
// takes it, and b can still be enabled because it never lost its own.
TEST(NavCrowdCapacity, FullCrowdRefusesAgentsUntilOneIsRemoved) {
    auto mesh = BuildWalledFloor();
    ASSERT_NE(mesh, nullptr);
    NavCrowd crowd(*mesh, 2);
    const NavAgentId a = crowd.AddAgent({-5.0f, 0.0f, -5.0f});
    const NavAgentId b = crowd.AddAgent({5.0f, 0.0f, -5.0f});
    crowd.SetEnabled(b, false);  // a disabled agent still holds its place
    engine::ScopedLogCapture log;
    EXPECT_EQ(crowd.AddAgent({0.0f, 0.0f, -5.0f}), engine::kNoNavAgent);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "full"));
    crowd.RemoveAgent(a);
    EXPECT_NE(crowd.AddAgent({0.0f, 0.0f, -5.0f}), engine::kNoNavAgent);
    crowd.SetEnabled(b, true);
    EXPECT_TRUE(crowd.IsOnNavMesh(b));
}

}  // namespace
