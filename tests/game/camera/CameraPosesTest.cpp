// The rig's pose arithmetic on its own: follow poses behind the rig, the authored follow pose
// of a camera, and the introduction's eased move.
#include "game/camera/CameraPoses.h"

#include <gtest/gtest.h>

#include "tests/game/camera/CameraSceneFixture.h"

namespace tromble {
namespace {

using engine::Euler;
using engine::Vec3;
using testing::ExpectNear;

// The follow pose gives the distance back along the rig's heading, the camera's height in world
// units, and a pitch added to the rig's yaw. In the last case the rig is turned 180 degrees and
// faces -Z, so 4 units behind it is z = +4.
TEST(CameraPoses, PoseBehindTheRigIsAtTheDistanceBackAtTheWorldHeightPitchedInTheRigsFrame) {
    struct Case {
        const char* label;
        PositionRotationPair rig;
        FollowPose follow;
        Vec3 position;
        Vec3 euler;
    };
    const Case cases[] = {
        {"unturned rig",
         {Vec3(0.0f), Euler(0.0f, 0.0f, 0.0f)},
         {10.0f, 5.0f, 30.0f},
         Vec3(0.0f, 5.0f, -10.0f),
         Vec3(30.0f, 0.0f, 0.0f)},
        // Yaw turns +Z towards +X: behind a rig turned 90 degrees is -X.
        {"turned rig",
         {Vec3(0.0f), Euler(0.0f, 90.0f, 0.0f)},
         {10.0f, 5.0f, 30.0f},
         Vec3(-10.0f, 5.0f, 0.0f),
         Vec3(30.0f, 90.0f, 0.0f)},
        // The height is the world's, not above the rig.
        {"raised rig",
         {Vec3(3.0f, 2.0f, 1.0f), Euler(0.0f, 0.0f, 0.0f)},
         {6.0f, 5.0f, 10.0f},
         Vec3(3.0f, 5.0f, -5.0f),
         Vec3(10.0f, 0.0f, 0.0f)},
        {"looking down steeply",
         {Vec3(0.0f), Euler(0.0f, 180.0f, 0.0f)},
         {4.0f, 8.0f, 80.0f},
         Vec3(0.0f, 8.0f, 4.0f),
         Vec3(80.0f, 180.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const PositionRotationPair pose = PoseBehind(c.rig, c.follow);
        ExpectNear(pose.Position, c.position);
        // Rotations are compared by the angle between them, within 0.1 degrees, so two Euler
        // triples that describe the same turn count as equal.
        ExpectNear(pose.Rotation, Euler(c.euler));
    }
}

TEST(CameraPoses, TheAuthoredFollowPoseMeasuresTheDistanceOnTheLevelOfThePlayer) {
    const PositionRotationPair camera{Vec3(6.0f, 5.0f, -8.0f), Euler(25.0f, 10.0f, 0.0f)};
    // Only x and z count towards the distance: sqrt(6*6 + 8*8) = 10. The height is the camera's
    // own y of 5, not the 4 units it stands above the player, and the yaw of 10 has no place in
    // the result.
    const FollowPose follow = FollowPoseOf(camera, Vec3(0.0f, 1.0f, 0.0f));
    EXPECT_NEAR(follow.distance, 10.0f, 1e-4f);
    EXPECT_NEAR(follow.height, 5.0f, 1e-4f);
    EXPECT_NEAR(follow.pitchDegrees, 25.0f, 1e-3f);
}

TEST(CameraPoses, ACameraStraightBehindThePlayerIsRebuiltFromItsFollowPose) {
    const PositionRotationPair camera{Vec3(0.0f, 5.0f, -10.0f), Euler(30.0f, 0.0f, 0.0f)};
    const PositionRotationPair rig{Vec3(0.0f), Euler(0.0f, 0.0f, 0.0f)};
    // The round trip holds only because the camera has no sideways offset and shares the rig's
    // yaw. The camera at (6, 5, -8) in the test above would come back at (0, 5, -10) behind an
    // unturned rig at the origin.
    const PositionRotationPair rebuilt = PoseBehind(rig, FollowPoseOf(camera, rig.Position));
    ExpectNear(rebuilt.Position, camera.Position);
    ExpectNear(rebuilt.Rotation, camera.Rotation);
}

TEST(CameraPoses, TheEasedMoveIsASmoothStepClampedToItsEnds) {
    const PositionRotationPair from{Vec3(0.0f), Euler(0.0f, 0.0f, 0.0f)};
    const PositionRotationPair to{Vec3(8.0f, 0.0f, 0.0f), Euler(0.0f, 90.0f, 0.0f)};
    struct Case {
        float progress;
        float share;  // smooth step of the progress
    };
    // The share is 3t^2 - 2t^3, so 0.25 gives 0.1875 - 0.03125 = 0.15625. Progress has to be
    // clamped before the curve is applied: unclamped, -1 would give 5 and 3 would give -27.
    for (const Case c : {Case{-1.0f, 0.0f}, Case{0.0f, 0.0f}, Case{0.25f, 0.15625f}, Case{0.5f, 0.5f}, Case{1.0f, 1.0f},
                         Case{3.0f, 1.0f}}) {
        SCOPED_TRACE(c.progress);
        const PositionRotationPair pose = EasedPose(from, to, c.progress);
        ExpectNear(pose.Position, Vec3(8.0f * c.share, 0.0f, 0.0f));
        // Position and turn must use the same eased share, so that the camera arrives and finishes
        // turning together.
        ExpectNear(pose.Rotation, engine::Lerp(from.Rotation, to.Rotation, c.share));
    }
}

}  // namespace
}  // namespace tromble
