/*
 * Applying this setup takes the follow pose from its base class, then passes the turning of the
 * rig from the rotation interpolator to the target rotator.
 */
#include "game/camera/CameraSetup_TargetRotate.h"

#include "game/camera/CameraManager.h"
#include "game/camera/InterpolateRotations.h"
#include "game/camera/TargetRotator.h"

namespace tromble {

void CameraSetup_TargetRotate::Reflect(engine::TypeBuilder<CameraSetup_TargetRotate>& type) {
    ReflectNewDefault(type);
    type.AlsoKnownAs("CameraSetup_NewDefault");
    type.Field("m_target", &CameraSetup_TargetRotate::m_target);
}
TROMBLE_COMPONENT(CameraSetup_TargetRotate);

void CameraSetup_TargetRotate::Apply(CameraManager& manager) {
    CameraSetup_NewDefault::Apply(manager);
    manager.TargetRotator()->SetTarget(m_target.Get());
    manager.TargetRotator()->SetActive(true);
    // Both components blend the follower's rotation in Update, so an interpolator left on would
    // keep pulling it towards its own target.
    manager.RotationInterpolator()->m_active = false;
}

}  // namespace tromble
