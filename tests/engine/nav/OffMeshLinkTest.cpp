// Off-mesh link components over a gap between two floors: crossing, `occupied` while an agent
// is on the link, and the ways of closing a link (activated switch before or after the
// agent has planned, component disabled).
#include <gtest/gtest.h>

#include "NavSceneFixture.h"

using namespace engine;

namespace {

// The values differ in when and how the link is shut: its switch before the first frame, its
// switch once the agent has a path, or the whole component.
enum class Closing { None, DeactivatedBeforeBuild, DeactivatedWhileWalking, ComponentDisabled };

struct GapCase {
    const char* name;
    Closing closing;
    bool crosses;
};

void PrintTo(const GapCase& c, std::ostream* out) { *out << c.name; }

class GapScene : public navtest::NavScene, public ::testing::WithParamInterface<GapCase> {
protected:
    GapScene() {
        AddFloor(Vec3(-5.5f, 0.0f, 0.0f), 9.0f, 20.0f);  // x from -10 to -1
        AddFloor(Vec3(5.5f, 0.0f, 0.0f), 9.0f, 20.0f);   // x from 1 to 10
        // Both fixed points are left at the origin, in the middle of the gap where there is no
        // floor. The markers supply the real ends, each 0.8 inside its floor's edge, so a crossing
        // also shows that the transforms are used.
        link = AddLink(Vec3(0.0f), Vec3(0.0f));
        link->startTransform = Marker(Vec3(-1.8f, 0.0f, 0.0f));
        link->endTransform = Marker(Vec3(1.8f, 0.0f, 0.0f));
    }
    Transform* Marker(const Vec3& position) {
        GameObject* marker = world.CreateGameObject("LinkEnd");
        marker->transform().SetPosition(position);
        return &marker->transform();
    }
    OffMeshLink* link;
};

TEST_P(GapScene, AgentCrossesOnlyAnOpenLink) {
    const GapCase& c = GetParam();
    if (c.closing == Closing::DeactivatedBeforeBuild) link->SetActivated(false);
    if (c.closing == Closing::ComponentDisabled) link->SetEnabled(false);
    NavMeshAgent* agent = AddAgent(Vec3(-5.0f, 0.0f, 0.0f));
    const Vec3 goal(5.0f, 0.0f, 0.0f);
    agent->SetDestination(goal);
    // Two frames give the agent time to plan, so that the switch below is thrown on a path that
    // already exists; the assertion guards that premise.
    Frames(2);
    if (c.closing == Closing::DeactivatedWhileWalking) {
        ASSERT_TRUE(agent->hasPath());
        link->SetActivated(false);
    }

    // Both flags latch, because the link is occupied only during the crossing and must read free
    // again once the agent has finished.
    bool sawOccupied = false;
    bool crossed = false;
    StepUntil(12.0f, [&] {
        sawOccupied = sawOccupied || link->occupied();
        crossed = crossed || agent->transform().position().x > 0.5f;
        // A path still being computed also reads as no path, so both conditions are needed to tell
        // that the walk is over. The result of StepUntil is not needed, since the checks below
        // judge the final state.
        return !agent->pathPending() && !agent->hasPath();
    });
    EXPECT_EQ(crossed, c.crosses);
    EXPECT_EQ(sawOccupied, c.crosses);
    EXPECT_FALSE(link->occupied());
    if (c.crosses) {
        EXPECT_LT(navtest::Horizontal(agent->transform().position(), goal), 0.1f);
    } else {
        // With the link shut the goal is unreachable, so the agent gets a path for part of the way
        // and has to stop on the first floor, which ends at x = -1.
        EXPECT_TRUE(agent->isPathPartial());
        EXPECT_LT(agent->transform().position().x, -1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Closings, GapScene,
                         ::testing::Values(GapCase{"Open", Closing::None, true},
                                           GapCase{"DeactivatedBeforeBuild", Closing::DeactivatedBeforeBuild, false},
                                           GapCase{"DeactivatedWhileWalking", Closing::DeactivatedWhileWalking, false},
                                           GapCase{"ComponentDisabled", Closing::ComponentDisabled, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// This runs as a plain TEST_F on a parameterized fixture, which works as long as neither the test
// nor the fixture's constructor calls GetParam().
TEST_F(GapScene, LinkOutsideABuiltMeshReadsAsFreeAndKeepsItsSwitch) {
    EXPECT_EQ(link->LinkId(), -1);
    EXPECT_FALSE(link->occupied());
    link->SetActivated(false);
    ASSERT_NE(Navigation().Mesh(), nullptr);
    ASSERT_EQ(link->LinkId(), 0);
    // Connected and activated are separate states: a switched-off link is still built into the
    // mesh, which lets the switch be thrown later.
    EXPECT_TRUE(Navigation().Mesh()->IsLinkConnected(0));
    EXPECT_FALSE(Navigation().Mesh()->IsLinkActivated(0));
    link->SetActivated(true);
    EXPECT_TRUE(Navigation().Mesh()->IsLinkActivated(0));
}

}  // namespace
