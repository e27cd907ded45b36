/*
 * Converts between a rig-relative follow pose and world poses, and eases between two poses; these
 * are pure functions without shared state.
 */
#include "game/camera/CameraPoses.h"

namespace tromble {

using engine::Quat;
using engine::Vec3;

PositionRotationPair PoseBehind(const PositionRotationPair& rig, const FollowPose& follow) {
    Vec3 position = rig.Position + rig.Rotation * Vec3(0.0f, 0.0f, -follow.distance);
    // Replaces the rig's height: with the rig at (0, 1, 0) unrotated, distance 10 and height 6,
    // the position is (0, 6, -10).
    position.y = follow.height;
    const Quat facing = engine::LookRotation(rig.Position - position);
    Vec3 local = engine::EulerAngles(glm::inverse(rig.Rotation) * facing);
    local.x = follow.pitchDegrees;
    return {position, rig.Rotation * engine::Euler(local)};
}

FollowPose FollowPoseOf(const PositionRotationPair& camera, const Vec3& player) {
    // Taking the player's y leaves the height difference out of the distance: camera (3, 8, -4)
    // and player (0, 1, 0) give distance 5.
    const Vec3 level(camera.Position.x, player.y, camera.Position.z);
    return {glm::distance(level, player), camera.Position.y, engine::EulerAngles(camera.Rotation).x};
}

PositionRotationPair EasedPose(const PositionRotationPair& from, const PositionRotationPair& to, float progress) {
    const float s = engine::SmoothStep(0.0f, 1.0f, progress);
    return {engine::Lerp(from.Position, to.Position, s), engine::Lerp(from.Rotation, to.Rotation, s)};
}

}  // namespace tromble
