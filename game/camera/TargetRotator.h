#pragma once
/// Turns its object (the camera follower) to look along the line from the player to a target,
/// blending a fraction smoothed frame time × `m_rotateSpeed` of the way each frame while active.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"

namespace tromble {

class TargetRotator : public engine::Component {
public:
    /// Runtime: what the player should face.
    engine::Ref<engine::Transform> m_target;
    /// Runtime: turning is on.
    bool m_active = false;
    /// Runtime: fraction of the remaining turn per second.
    float m_rotateSpeed = 3.0f;
    /// Runtime: target position minus player position, this frame.
    engine::Vec3 dir{0.0f};
    /// Runtime: the look rotation along `dir`.
    engine::Quat TargetRotation = engine::IdentityQuat();

    void Update() override;

    void SetActive(bool active) { m_active = active; }
    void SetTarget(engine::Transform* target) { m_target = engine::Ref<engine::Transform>(target); }

    static void Reflect(engine::TypeBuilder<TargetRotator>& type);
};

}  // namespace tromble
