/*
 * Sends the camera to a marker's pose and has it watch the player, using the manager's look-at and
 * target.
 */
#include "game/camera/CameraSetup_LookAt.h"

#include "engine/core/Log.h"
#include "game/camera/CameraManager.h"

namespace tromble {

void CameraSetup_LookAt::Reflect(engine::TypeBuilder<CameraSetup_LookAt>& type) {
    type.AlsoKnownAs("CameraSetup");
    type.Field("m_camera", &CameraSetup_LookAt::m_camera);
}
TROMBLE_COMPONENT(CameraSetup_LookAt);

void CameraSetup_LookAt::Start() {
    if (engine::Camera* marker = m_camera.Get()) marker->SetEnabled(false);
}

void CameraSetup_LookAt::Apply(CameraManager& manager) {
    // Runs before the viewpoint check, so without a marker the camera still watches the player,
    // from its last target.
    manager.WatchPlayer();
    const engine::Camera* viewpoint = m_camera.Get();
    if (!viewpoint) {
        engine::Log::Error("Camera setup '" + name() + "' has no m_camera to look from");
        return;
    }
    manager.SetTargetData({viewpoint->transform().position(), viewpoint->transform().rotation()});
}

}  // namespace tromble
