#pragma once
/// Setup: the rig's yaw blends from the start node's rotation to the end node's as the player
/// walks from one node to the other (see InterpolateRotations).
#include "engine/core/Transform.h"
#include "game/camera/CameraSetup.h"

namespace tromble {

class CameraSetup_SmoothRotation : public CameraSetup {
public:
    engine::Ref<engine::Transform> m_startNode;
    engine::Ref<engine::Transform> m_endNode;
    /// The rotation interpolator's speed while this setup holds.
    float m_rotateSpeed = 1.0f;

    CameraSetup_SmoothRotation() : CameraSetup(CameraType::SmoothRotation) {}
    void Apply(CameraManager& manager) override;

    static void Reflect(engine::TypeBuilder<CameraSetup_SmoothRotation>& type);
};

}  // namespace tromble
