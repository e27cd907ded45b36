/*
 * Gives the rig a new rotation to turn to, while the camera keeps its place relative to the
 * follower.
 */
#include "game/camera/CameraSetup_NewYRotation.h"

#include "engine/core/Log.h"
#include "game/camera/CameraManager.h"
#include "game/camera/InterpolateRotations.h"

namespace tromble {

void CameraSetup_NewYRotation::Reflect(engine::TypeBuilder<CameraSetup_NewYRotation>& type) {
    type.AlsoKnownAs("CameraSetup");
    type.Field("m_takeRotationFrom", &CameraSetup_NewYRotation::m_takeRotationFrom);
}
TROMBLE_COMPONENT(CameraSetup_NewYRotation);

void CameraSetup_NewYRotation::Apply(CameraManager& manager) {
    // Dereferenced unchecked: EndCutscene applies a setup only once the rig exists.
    InterpolateRotations& interpolator = *manager.RotationInterpolator();
    if (const engine::Transform* from = m_takeRotationFrom.Get()) interpolator.TargetRotation = from->rotation();
    else engine::Log::Error("Camera setup '" + name() + "' has no m_takeRotationFrom");
    interpolator.m_active = true;
    // Replaces the NewYRotation type that EndCutscene stored, so the target is refreshed from the
    // turning rig every frame.
    manager.FollowAsDefault();
}

}  // namespace tromble
