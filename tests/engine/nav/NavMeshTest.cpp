/*
 * Covers building a mesh from triangles, snapping points to it, and off-mesh links as seen by path
 * queries and by a crowd of moving agents. Most link tests use GapLevel, two platforms whose gap
 * can be crossed by a link or, if asked for, by a distant bridge. Link state lives in the mesh and
 * is shared with the crowd: switching a link on the mesh changes the routes of agents, and agents
 * crossing a link mark it as occupied there. Links are addressed by their position in the list
 * given to the build. Crowd tests advance simulated time in fixed steps, so they do not depend on
 * the speed of the machine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "NavTestGeometry.h"
#include "engine/core/Log.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"

using engine::NavAgentId;
using engine::NavCrowd;
using engine::NavMesh;
using engine::NavMeshSettings;
using engine::OffMeshLinkDesc;
using engine::Vec3;

namespace {

constexpr float kStep = 1.0f / 60.0f;

TEST(NavMeshBuild, BadGeometryOrSettingsLogAnErrorAndGiveNoMesh) {
    navtest::Geometry floor;
    floor.AddFloor(-5.0f, -5.0f, 5.0f, 5.0f);
    navtest::Geometry pillar;  // only a thin box: its top is too small, its sides too steep
    pillar.AddBox({-0.2f, 0.0f, -0.2f}, {0.2f, 3.0f, 0.2f});
    NavMeshSettings badSettings;
    badSettings.cellSize = 0.0f;
    NavMeshSettings hugeAgent;
    // The floor measures 10 x 10, so keeping 20 units away from its edges leaves nothing to stand
    // on.
    hugeAgent.agentRadius = 20.0f;

    struct Case {
        const char* name;
        std::vector<Vec3> vertices;
        std::vector<int> indices;
        NavMeshSettings settings;
        const char* message;
    };
    // Each row breaks one thing and expects its own message. The floor has 4 vertices, so 0 to 3
    // are valid indices and 9 is not; two indices do not make a triangle.
    const Case cases[] = {
        {"empty", {}, {}, {}, "no walkable geometry"},
        {"index count", floor.vertices, {0, 1}, {}, "not a multiple of 3"},
        {"index range", floor.vertices, {0, 1, 9}, {}, "outside the 4 vertices"},
        {"settings", floor.vertices, floor.indices, badSettings, "settings out of range"},
        {"nothing walkable", pillar.vertices, pillar.indices, {}, "no walkable area"},
        {"agent too big", floor.vertices, floor.indices, hugeAgent, "no walkable area"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ScopedLogCapture log;
        EXPECT_EQ(NavMesh::Build(c.vertices, c.indices, c.settings), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message));
    }
}

TEST(NavMeshBuild, SamplePositionSnapsNearbyPointsOnly) {
    navtest::Geometry floor;
    floor.AddFloor(-5.0f, -5.0f, 5.0f, 5.0f, 1.0f);
    auto mesh = NavMesh::Build(floor.vertices, floor.indices, {});
    ASSERT_NE(mesh, nullptr);
    EXPECT_GT(mesh->PolygonCount(), 0);

    Vec3 onMesh(0.0f);
    // The floor lies at y = 1, so this point is 0.3 above it and within the reach of 0.5.
    ASSERT_TRUE(mesh->SamplePosition({1.0f, 1.3f, 2.0f}, 0.5f, onMesh));
    EXPECT_NEAR(onMesh.x, 1.0f, 1e-4f);
    EXPECT_NEAR(onMesh.y, 1.0f, 0.15f);  // heights are quantised to the cell height
    EXPECT_NEAR(onMesh.z, 2.0f, 1e-4f);
    // Beyond the edge (eroded by the agent radius) the point moves onto the mesh.
    ASSERT_TRUE(mesh->SamplePosition({5.2f, 1.0f, 0.0f}, 1.0f, onMesh));
    EXPECT_LT(onMesh.x, 5.0f);
    // A value that no sample on this floor could give, so an output written by the failed query
    // would be noticed. The query point is 3 above the floor with a reach of 1.
    const Vec3 untouched{7.0f, 7.0f, 7.0f};
    onMesh = untouched;
    EXPECT_FALSE(mesh->SamplePosition({0.0f, 4.0f, 0.0f}, 1.0f, onMesh));
    EXPECT_EQ(onMesh, untouched);
}

/// Two platforms split by a gap at -1 < x < 1, joined by off-mesh links; optionally also by a
/// bridge at the far end (z around 9), which makes a long way round.
struct GapLevel {
    bool bridge = false;
    std::vector<OffMeshLinkDesc> links;

    std::unique_ptr<NavMesh> Build() const {
        navtest::Geometry geometry;
        geometry.AddFloor(-10.0f, -3.0f, -1.0f, 10.0f);
        geometry.AddFloor(1.0f, -3.0f, 10.0f, 10.0f);
        if (bridge) {
            // Overlaps both platforms by 0.5, so the surfaces join without a seam at x = -1 and x
            // = 1.
            geometry.AddFloor(-1.5f, 8.0f, 1.5f, 10.0f);
        }
        return NavMesh::Build(geometry.vertices, geometry.indices, {}, links);
    }
};

OffMeshLinkDesc Jump(float z, bool bidirectional = true) {
    OffMeshLinkDesc link;
    // Both ends lie 0.8 inside the platform edges at x = -1 and x = 1, because the mesh stops
    // short of an edge by the agent radius and an end outside it would not connect.
    link.start = {-1.8f, 0.0f, z};
    link.end = {1.8f, 0.0f, z};
    link.bidirectional = bidirectional;
    return link;
}

const Vec3 kLeft{-5.0f, 0.0f, 0.0f};
const Vec3 kRight{5.0f, 0.0f, 0.0f};

TEST(NavMeshLinks, LinkDirectionDecidesWhichWayAPathCanCross) {
    struct Case {
        bool bidirectional;
        Vec3 from;
        Vec3 to;
        bool complete;
    };
    const Case cases[] = {
        {true, kLeft, kRight, true},
        {true, kRight, kLeft, true},
        {false, kLeft, kRight, true},
        {false, kRight, kLeft, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bidirectional) + " from x=" + std::to_string(c.from.x));
        auto mesh = GapLevel{false, {Jump(0.0f, c.bidirectional)}}.Build();
        ASSERT_NE(mesh, nullptr);
        ASSERT_TRUE(mesh->IsLinkConnected(0));
        // Going against a one-way link still returns a path, but one that is not marked complete.
        EXPECT_EQ(mesh->FindPath(c.from, c.to).complete, c.complete);
    }
}

TEST(NavMeshLinks, DeactivatedLinkMakesTheTargetUnreachableOrThePathLonger) {
    for (bool bridge : {false, true}) {
        SCOPED_TRACE(bridge ? "with bridge" : "without bridge");
        auto mesh = GapLevel{bridge, {Jump(0.0f)}}.Build();
        ASSERT_NE(mesh, nullptr);
        const engine::NavPath viaLink = mesh->FindPath(kLeft, kRight);
        ASSERT_TRUE(viaLink.complete);
        // The straight distance is 10. The way over the bridge is about 8.9 up to z = 8, 2 across
        // and 8.9 back, nearly 20, so the limits of 11 here and 18 below tell the two routes
        // apart.
        EXPECT_LT(viaLink.Length(), 11.0f);

        mesh->SetLinkActivated(0, false);
        EXPECT_FALSE(mesh->IsLinkActivated(0));
        const engine::NavPath without = mesh->FindPath(kLeft, kRight);
        EXPECT_EQ(without.complete, bridge);
        if (bridge) {
            EXPECT_GT(without.Length(), 18.0f);
        } else {
            ASSERT_FALSE(without.corners.empty());
            EXPECT_LT(without.corners.back().x, -1.0f) << "the partial path stops at the gap";
        }

        // The same mesh is used again without a rebuild, so switching a link off must leave its
        // connection intact.
        mesh->SetLinkActivated(0, true);
        EXPECT_NEAR(mesh->FindPath(kLeft, kRight).Length(), viaLink.Length(), 1e-3f);
    }
}

TEST(NavMeshLinks, LinkOffTheMeshAndBadIdsAreReported) {
    OffMeshLinkDesc floating = Jump(0.0f);
    floating.start.y = 5.0f;
    engine::ScopedLogCapture log;
    auto mesh = GapLevel{false, {Jump(-2.0f), floating}}.Build();
    ASSERT_NE(mesh, nullptr);
    // A link that fails to connect still counts and keeps its id, so the ids of other links do not
    // shift.
    EXPECT_EQ(mesh->LinkCount(), 2);
    EXPECT_TRUE(mesh->IsLinkConnected(0));
    EXPECT_FALSE(mesh->IsLinkConnected(1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "off-mesh link 1 does not reach"));

    // With two links the valid ids are 0 and 1. An id that is too high or negative has to be
    // tolerated, and the log names the bad one.
    mesh->SetLinkActivated(7, false);
    EXPECT_FALSE(mesh->IsLinkOccupied(-1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no off-mesh link with id 7"));
}

class LinkCrowd : public ::testing::Test {
protected:
    // Gives each round of a looping test a new mesh and an empty crowd, so agents and link states
    // do not carry over.
    void Make(const GapLevel& level) {
        mesh = level.Build();
        ASSERT_NE(mesh, nullptr);
        crowd = std::make_unique<NavCrowd>(*mesh, 4);
    }
    /// Steps until `done` holds or `seconds` pass; calls `each` after every step.
    bool StepUntil(
        float seconds, const std::function<bool()>& done, const std::function<void()>& each = [] {}) {
        // The condition is checked after the update, so at least one step runs even if it already
        // holds. Callers that just want time to pass give a condition that stays false and ignore
        // the result.
        for (float t = 0.0f; t < seconds; t += kStep) {
            crowd->Update(kStep);
            each();
            if (done()) {
                return true;
            }
        }
        return false;
    }
    std::unique_ptr<NavMesh> mesh;
    std::unique_ptr<NavCrowd> crowd;
};

TEST_F(LinkCrowd, AgentCrossingALinkOccupiesThatLinkOnly) {
    for (int expected : {0, 1}) {
        SCOPED_TRACE(expected);
        Make(GapLevel{false, {Jump(-2.0f), Jump(6.0f)}});
        // Start and goal share the z of the expected link, which makes that link the shortest way
        // across.
        const float z = expected == 0 ? -2.0f : 6.0f;
        const NavAgentId agent = crowd->AddAgent({-5.0f, 0.0f, z});
        ASSERT_TRUE(crowd->SetDestination(agent, {5.0f, 0.0f, z}));
        int seenLink = -1;
        bool otherOccupied = false;
        const bool arrived = StepUntil(
            15.0f, [&] { return crowd->HasArrived(agent); },
            [&] {
                if (crowd->TraversingLink(agent) >= 0) {
                    seenLink = crowd->TraversingLink(agent);
                    EXPECT_TRUE(mesh->IsLinkOccupied(seenLink));
                }
                // Remembered across steps, because a link that was occupied for a moment would be
                // free again by the end.
                otherOccupied = otherOccupied || mesh->IsLinkOccupied(1 - expected);
            });
        ASSERT_TRUE(arrived);
        EXPECT_EQ(seenLink, expected);
        EXPECT_FALSE(otherOccupied);
        EXPECT_FALSE(mesh->IsLinkOccupied(expected)) << "released after the traversal";
        EXPECT_GT(crowd->Position(agent).x, 4.0f);
    }
}

TEST_F(LinkCrowd, AgentFacingADeactivatedLinkStopsShortWithAPartialPath) {
    Make(GapLevel{false, {Jump(0.0f)}});
    mesh->SetLinkActivated(0, false);
    const NavAgentId agent = crowd->AddAgent(kLeft);
    ASSERT_TRUE(crowd->SetDestination(agent, kRight));
    StepUntil(8.0f, [] { return false; });
    EXPECT_TRUE(crowd->IsPathPartial(agent));
    EXPECT_LT(crowd->Position(agent).x, -1.0f);
    // The agent stands at the end of its partial path, yet the distance must not drop to zero
    // there, or callers would take it for an arrival.
    EXPECT_GT(crowd->RemainingDistance(agent), 2.0f);
}

TEST_F(LinkCrowd, LinkDeactivatedOnTheWaySendsTheAgentRoundTheBridge) {
    Make(GapLevel{true, {Jump(0.0f)}});
    const NavAgentId agent = crowd->AddAgent(kLeft);
    ASSERT_TRUE(crowd->SetDestination(agent, kRight));
    // A short head start: the link begins 3.2 units from the agent, so the link is switched off
    // while the agent is still walking towards it. The callback below then checks that it does not
    // get onto the link.
    StepUntil(0.3f, [] { return false; });
    mesh->SetLinkActivated(0, false);
    float farthestZ = 0.0f;
    const bool arrived = StepUntil(
        20.0f, [&] { return crowd->HasArrived(agent); },
        [&] {
            EXPECT_EQ(crowd->TraversingLink(agent), -1);
            farthestZ = std::max(farthestZ, crowd->Position(agent).z);
        });
    ASSERT_TRUE(arrived);
    // The bridge starts at z = 8, while start and goal are both at z = 0, so this depth is reached
    // only by the detour.
    EXPECT_GT(farthestZ, 7.0f);
    EXPECT_FALSE(crowd->IsPathPartial(agent));
}

TEST_F(LinkCrowd, WarpOrDisableDuringATraversalReleasesTheLink) {
    for (bool disable : {false, true}) {
        SCOPED_TRACE(disable ? "disable" : "warp");
        Make(GapLevel{false, {Jump(0.0f)}});
        const NavAgentId agent = crowd->AddAgent(kLeft);
        ASSERT_TRUE(crowd->SetDestination(agent, kRight));
        // Stops stepping in the middle of the crossing, while the link is still occupied.
        ASSERT_TRUE(StepUntil(5.0f, [&] { return crowd->TraversingLink(agent) == 0; }));
        const Vec3 back{-8.0f, 0.0f, -2.0f};
        if (disable) {
            crowd->SetEnabled(agent, false);
            crowd->Warp(agent, back);
            crowd->SetEnabled(agent, true);
        } else {
            crowd->Warp(agent, back);
        }
        // Checked before another update runs, so the release has to happen in the call itself and
        // not in a later step.
        EXPECT_FALSE(mesh->IsLinkOccupied(0));
        StepUntil(1.0f, [] { return false; });
        // After a second of stepping the agent is still where it was put, so neither the old
        // crossing nor the old destination pulls it away.
        EXPECT_LT(glm::distance(crowd->Position(agent), back), 0.2f)
            << crowd->Position(agent).x << " " << crowd->Position(agent).z;
        EXPECT_EQ(crowd->TraversingLink(agent), -1);
    }
}

}  // namespace
