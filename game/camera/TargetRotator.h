#pragma once
/// Turns its object (the camera follower) to look along the line from the player to a target,
/// blending a fraction smoothed frame time × `m_rotateSpeed` of the way each frame while active.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"

namespace tromble {

class TargetRotator : public engine::Component {
public:
    void Update() override;

    void SetActive(bool active) { m_active = active; }
    void SetTarget(engine::Transform* target) { m_target = engine::Ref<engine::Transform>(target); }
    /// Turning is on.
    bool Active() const { return m_active; }
    /// The look rotation along the player-to-target line, as of the last active frame.
    const engine::Quat& TargetRotation() const { return m_targetRotation; }

    static void Reflect(engine::TypeBuilder<TargetRotator>& type);

private:
    /// What the player should face.
    engine::Ref<engine::Transform> m_target;
    bool m_active = false;
    /// Fraction of the remaining turn per second.
    float m_rotateSpeed = 3.0f;
    engine::Quat m_targetRotation = engine::IdentityQuat();
};

}  // namespace tromble
