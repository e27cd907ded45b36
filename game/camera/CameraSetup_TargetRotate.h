#pragma once
/// Setup: a new follow pose as CameraSetup_NewDefault, and the rig keeps turning so that the
/// camera looks from the player towards a target (see TargetRotator).
#include "game/camera/CameraSetup_NewDefault.h"

namespace tromble {

class CameraSetup_TargetRotate : public CameraSetup_NewDefault {
public:
    /// What the camera keeps looking towards, past the player.
    engine::Ref<engine::Transform> m_target;

    CameraSetup_TargetRotate() : CameraSetup_NewDefault(CameraType::TargetRotation) {}
    void Apply(CameraManager& manager) override;

    static void Reflect(engine::TypeBuilder<CameraSetup_TargetRotate>& type);
};

}  // namespace tromble
