// Camera events and sequences: the order and holds of the viewpoints (shortened by a
// fast-forward), speeds, sequences without an end setup, cutscenes later in the run, the
// initial viewpoint, bad indices, the revive point at the end, and the node weight of the
// smooth-rotation setup.
#include "CameraSceneFixture.h"

#include "engine/core/Log.h"
#include "game/camera/CameraEventInitial.h"
#include "game/camera/InterpolateRotations.h"

namespace tromble::testing {
namespace {

using engine::Vec3;

// One row per time scale. The expected times are the authored holds multiplied by scale: a
// fast-forward at five times the speed gives 1 / 5 = 0.2.
struct HoldCase {
    const char* name;
    bool fastForward;
    float scale;  // real seconds per authored second
};

class CameraEventHoldTest : public CameraSceneTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(CameraEventHoldTest, ViewpointsAreTakenInOrderAndHeldForTheirDurations) {
    // The holds add up to 0.5, 1.5 and 1.75 s, which are the moments the second and third
    // viewpoints are taken and the cutscene ends.
    const std::vector<Viewpoint> viewpoints = {
        {Vec3(1.0f, 0.0f, 0.0f), Vec3(0.0f), 0.5f},
        {Vec3(2.0f, 0.0f, 0.0f), Vec3(0.0f), 1.0f},
        {Vec3(3.0f, 0.0f, 0.0f), Vec3(0.0f), 0.25f},
    };
    BuildLevel(viewpoints);
    Frame();
    // Calling the skip directly starts the fast-forward at the beginning, without the wait that
    // applies to a tap.
    if (GetParam().fastForward) manager->SkipCutscene();

    // When each viewpoint became the target, and when the cutscene ended, in real seconds.
    std::vector<float> taken = {0.0f};
    // Counting starts after the frame that took the first viewpoint, so that moment is time zero.
    int frames = 0;
    // The frame limit makes a sequence that never ends fail the checks below instead of hanging
    // the test.
    while (game->GameState == GameState::InCutscene && frames < 300) {
        Frame();
        ++frames;
        const Vec3 target = manager->TargetData().Position;
        // The size of taken is also the index of the next expected viewpoint, so one reached out
        // of order is not recorded. The size test must come first to keep that index in range.
        if (taken.size() < viewpoints.size() && target == viewpoints[taken.size()].position)
            taken.push_back(frames * kFrame);
    }
    const float s = GetParam().scale;
    ASSERT_EQ(taken.size(), 3u);
    // With fast-forward the three times shrink to 0.1, 0.3 and 0.35 s. Two frames of slack allow
    // for changes landing on frame boundaries.
    EXPECT_NEAR(taken[1], 0.5f * s, 2.0f * kFrame);
    EXPECT_NEAR(taken[2], 1.5f * s, 2.0f * kFrame);
    EXPECT_NEAR(frames * kFrame, 1.75f * s, 2.0f * kFrame);
    EXPECT_TRUE(introduction->HasCompleted);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, CameraEventHoldTest,
                         ::testing::Values(HoldCase{"Normal", false, 1.0f}, HoldCase{"FastForward", true, 0.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraSceneTest, EachEventSetsTheCameraSpeedForTheMoveToIt) {
    BuildLevel({{Vec3(1.0f), Vec3(0.0f), 0.5f}, {Vec3(2.0f), Vec3(0.0f), 0.5f}});
    // The speed belongs to the second event, so the first viewpoint must still use the manager's
    // default.
    introduction->m_sequence[1]->m_speed = 12.0f;
    Frame();
    EXPECT_EQ(manager->Speed(), manager->m_defaultSpeed);
    // 0.6 s is past the first hold of 0.5 s and well before the second ends at 1.0 s.
    Seconds(0.6f);
    EXPECT_EQ(manager->Speed(), 12.0f);
    FramesUntilCutsceneEnds();
    EXPECT_EQ(manager->Speed(), manager->m_defaultSpeed);  // back when the cutscene ends
}

TEST_F(CameraSceneTest, ASequenceWithoutAnEndSetupLeavesTheRunInTheCutscene) {
    BuildLevel({{Vec3(1.0f), Vec3(0.0f), 0.5f}});
    // The end setup is removed before the first frame, so the sequence runs without one from its
    // start.
    introduction->m_endCameraSetup.Reset();
    Frame();
    Seconds(2.0f);
    EXPECT_TRUE(introduction->HasCompleted);
    // Completion and leaving the cutscene are separate: the sequence is marked as completed, yet
    // the game state is not changed.
    EXPECT_EQ(game->GameState, GameState::InCutscene);
}

TEST_F(CameraSceneTest, ALaterCutsceneMovesTheCameraSmoothlyAndEndsInTheRun) {
    BuildLevel({{Vec3(1.0f), Vec3(0.0f), 0.25f}});
    CameraEventSequence* later = MakeSequence("Later", {{Vec3(8.0f, 6.0f, 0.0f), Vec3(0.0f), 3.0f}});
    later->m_skippable = false;
    later->m_letterbox = false;
    // The later sequence needs an end setup of its own, or the run would remain in the cutscene
    // after its hold.
    later->m_endCameraSetup = introduction->m_endCameraSetup;
    FinishIntroduction(1.0f);
    ASSERT_EQ(game->GameState, GameState::WaitingForStart);
    Frame();

    later->Activate();
    EXPECT_EQ(game->GameState, GameState::InCutscene);
    Frame();
    EXPECT_FALSE(manager->LevelIntroduction());
    Tap();  // not skippable
    // The second tap falls after the first half second, in which taps are ignored anyway, so only
    // m_skippable can be what stops it.
    Seconds(0.5f);
    Tap();
    EXPECT_EQ(world.Time().timeScale, 1.0f);
    Seconds(2.0f);
    ExpectNear(CameraTransform().position(), Vec3(8.0f, 6.0f, 0.0f), 0.05f);  // smoothed there in about 0.5 s
    // This carries the total past the 3 s hold. The cutscene then ends in Ingame, not in
    // WaitingForStart as the introduction does.
    Seconds(1.0f);
    EXPECT_EQ(game->GameState, GameState::Ingame);
    EXPECT_TRUE(later->HasCompleted);
}

TEST_F(CameraSceneTest, TheEndOfASequenceMakesThePlayersPoseItsRevivePoint) {
    BuildLevel({{Vec3(1.0f), Vec3(0.0f), 0.5f}});
    Frame();
    // Moving the player during the cutscene separates the pose at its end from the one at level
    // start.
    player->transform().SetPosition(Vec3(2.0f, 0.0f, 3.0f));
    FramesUntilCutsceneEnds();
    Frame();
    ExpectNear(player->RevivePoint(), Vec3(2.0f, 0.0f, 3.0f));
}

TEST_F(CameraSceneTest, AnIndexOutsideTheSequenceIsLoggedAndGivesNoPose) {
    BuildLevel({{Vec3(1.0f, 2.0f, 3.0f), Vec3(0.0f, 90.0f, 0.0f), 0.5f}});
    // The capture has to exist before the failing lookups to count their errors.
    engine::ScopedLogCapture logs;
    const auto first = introduction->GetCameraWorldDataByIndex(0);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->Position, Vec3(1.0f, 2.0f, 3.0f));
    ExpectNear(first->Rotation, engine::Euler(0.0f, 90.0f, 0.0f));
    // The sequence has one entry, so 1 is the first index past the end, and -1 checks the lower
    // bound. Each lookup logs one error, three in total.
    for (int index : {1, 5, -1}) {
        EXPECT_FALSE(introduction->GetCameraWorldDataByIndex(index).has_value()) << index;
    }
    EXPECT_EQ(logs.CountAt(engine::LogLevel::Error), 3);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Trying to fetch non-existing camera data in Intro"));
}

TEST_F(CameraSceneTest, TheInitialEventMarksTheGameCamerasStartingPoseWithADisabledCamera) {
    BuildLevel({{Vec3(1.0f), Vec3(0.0f), 0.5f}});
    auto* initial = Make("Initial")->AddComponent<CameraEventInitial>();
    // No frame has run yet, so adding the component must itself have created the node, while the
    // camera still stands at its authored pose.
    engine::GameObject* node = world.Find("InitialCameraNode");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(initial->m_camera.Get(), node->GetComponent<engine::Camera>());
    EXPECT_FALSE(initial->m_camera->enabled());
    ExpectNear(node->transform().position(), kCameraPosition);
    ExpectNear(node->transform().rotation(), engine::Euler(kCameraPitch, 0.0f, 0.0f));
    Frames(3);  // the game camera moves away; the marker stays
    ExpectNear(initial->GetCameraWorldData()->Position, kCameraPosition);
}

TEST_F(CameraSceneTest, EventMarkersAreDisabledWhenTheEventsStart) {
    BuildLevel({{Vec3(1.0f), Vec3(0.0f), 0.5f}});
    // The marker's camera is still enabled before the first frame; starting the event is what
    // turns it off, leaving the game camera on.
    EXPECT_TRUE(introduction->m_sequence[0]->m_camera->enabled());
    Frame();
    EXPECT_FALSE(introduction->m_sequence[0]->m_camera->enabled());
    EXPECT_TRUE(camera->enabled());
}

TEST(InterpolateRotationsWeight, FollowsThePositionBetweenTheNodes) {
    // Here d1 and d2 are the distances from the start and end nodes, and d is the distance between
    // the nodes.
    struct Case {
        float d1, d2, d;
        float weight;
    };
    const Case cases[] = {
        {0.0f, 10.0f, 10.0f, 0.0f},  // at the start node
        {2.5f, 7.5f, 10.0f, 0.25f},  // a quarter of the way
        {10.0f, 0.0f, 10.0f, 1.0f},  // at the end node
        {12.0f, 2.0f, 10.0f, 1.0f},  // past the end
        {3.0f, 13.0f, 10.0f, 0.0f},  // before the start
        {6.0f, 6.0f, 10.0f, 0.5f},   // off to the side, halfway
    };
    // The expected weights match the point's projection onto the line between the nodes, (d1² -
    // d2² + d²) / (2d²), clamped to 0 and 1. For 2.5, 7.5 and 10 that is 50 / 200 = 0.25; for 12,
    // 2 and 10 it is 1.2, cut to 1.
    for (const Case& c : cases)
        EXPECT_NEAR(InterpolateRotations::NodeWeight(c.d1, c.d2, c.d), c.weight, 1e-6f) << c.d1 << ", " << c.d2;
}

}  // namespace
}  // namespace tromble::testing
