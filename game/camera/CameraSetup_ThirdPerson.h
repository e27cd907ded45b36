#pragma once
/// Setup: the rig turns with a transform (usually the player's body) as a third-person camera.
/// While active, each frame the rotation interpolator's target becomes `m_followTarget`'s
/// rotation and the follower's pitch and roll are zeroed, so only the yaw is followed.
#include "engine/core/Transform.h"
#include "game/camera/CameraSetup.h"

namespace tromble {

class CameraSetup_ThirdPerson : public CameraSetup {
public:
    engine::Ref<engine::Transform> m_followTarget;
    /// The rotation interpolator's speed while this setup holds.
    float m_rotateSpeed = 0.0f;
    /// Runtime: set when the setup is applied.
    bool m_active = false;

    CameraSetup_ThirdPerson() : CameraSetup(CameraType::ThirdPerson) {}
    void Apply(CameraManager& manager) override;
    void Update() override;
    bool WantsUpdates() const override { return true; }

    static void Reflect(engine::TypeBuilder<CameraSetup_ThirdPerson>& type);
};

}  // namespace tromble
