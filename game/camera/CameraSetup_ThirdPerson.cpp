/*
 * Applying this setup switches on the rotation interpolator and the setup's own Update, which from
 * then on copies the followed transform's rotation into the interpolator each frame.
 */
#include "game/camera/CameraSetup_ThirdPerson.h"

#include "game/camera/CameraManager.h"
#include "game/camera/InterpolateRotations.h"
#include "game/camera/LookAtPlayer.h"

namespace tromble {

void CameraSetup_ThirdPerson::Reflect(engine::TypeBuilder<CameraSetup_ThirdPerson>& type) {
    type.AlsoKnownAs("CameraSetup");
    type.Field("m_followTarget", &CameraSetup_ThirdPerson::m_followTarget)
        .Field("m_rotateSpeed", &CameraSetup_ThirdPerson::m_rotateSpeed);
}
TROMBLE_COMPONENT(CameraSetup_ThirdPerson);

void CameraSetup_ThirdPerson::Update() {
    const engine::Transform* followed = m_followTarget.Get();
    const CameraManager* manager = CameraManager::Instance();
    InterpolateRotations* interpolator = manager ? manager->RotationInterpolator() : nullptr;
    if (!m_active || !followed || !interpolator) return;
    interpolator->TargetRotation = followed->rotation();
    // This changes the follower's present rotation, not the target just set, so any tilt blended
    // in from the followed transform is taken out again every frame.
    interpolator->ResetAxis(true, false, true);
}

void CameraSetup_ThirdPerson::Apply(CameraManager& manager) {
    InterpolateRotations& interpolator = *manager.RotationInterpolator();
    interpolator.m_active = true;
    interpolator.m_rotateSpeed = m_rotateSpeed;
    manager.SetCameraFollowerSpeed(CameraManager::kThirdPersonFollowerSpeed);
    // Left on, it would go on turning its object towards the player in LateUpdate, after the
    // interpolator's step.
    manager.LookAtPlayer()->SetActive(false);
    m_active = true;
}

}  // namespace tromble
