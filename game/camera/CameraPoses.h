#pragma once
/// The camera rig's arithmetic on world poses, with no objects involved.
#include "engine/core/Math.h"
#include "game/camera/PositionRotationPair.h"

namespace tromble {

/// A follow pose behind the rig, as a new-default camera setup gives it.
struct FollowPose {
    /// Horizontal distance behind the rig, world units.
    float distance = 0.0f;
    /// The camera's world height.
    float height = 0.0f;
    /// The camera's pitch in the rig's frame, degrees.
    float pitchDegrees = 0.0f;
};

/// The camera's world pose for `follow` behind `rig` (the follower, unit scale): `distance`
/// back along the rig's forward, at the world `height`, facing the rig's position, then pitched
/// to `pitchDegrees` in the rig's frame with its yaw and roll there kept.
PositionRotationPair PoseBehind(const PositionRotationPair& rig, const FollowPose& follow);

/// The follow pose of an authored camera at `camera` over a player at `player`: its horizontal
/// distance to the player, its height and its pitch.
FollowPose FollowPoseOf(const PositionRotationPair& camera, const engine::Vec3& player);

/// The introduction's eased move from `from` to `to`: a smooth step at `progress` (0 to 1,
/// clamped).
PositionRotationPair EasedPose(const PositionRotationPair& from, const PositionRotationPair& to, float progress);

}  // namespace tromble
