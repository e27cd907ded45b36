/*
 * Passes two authored markers to the manager, one for the player and rig and one for the camera's
 * view.
 */
#include "game/camera/CameraSetup_NewLocation.h"

#include "engine/core/Log.h"
#include "game/camera/CameraManager.h"

namespace tromble {

void CameraSetup_NewLocation::Reflect(engine::TypeBuilder<CameraSetup_NewLocation>& type) {
    type.AlsoKnownAs("CameraSetup");
    type.Field("m_newCamera", &CameraSetup_NewLocation::m_newCamera)
        .Field("m_newPlayerPos", &CameraSetup_NewLocation::m_newPlayerPos);
}
TROMBLE_COMPONENT(CameraSetup_NewLocation);

void CameraSetup_NewLocation::Start() {
    // The marker is a real camera component, so it is disabled; its transform still supplies the
    // pose.
    if (engine::Camera* marker = m_newCamera.Get()) marker->SetEnabled(false);
}

void CameraSetup_NewLocation::Apply(CameraManager& manager) {
    const engine::Transform* place = m_newPlayerPos.Get();
    const engine::Camera* view = m_newCamera.Get();
    // Both are checked before anything moves, so an incomplete setup leaves the player and the rig
    // where they are.
    if (!place || !view) {
        engine::Log::Error("Camera setup '" + name() + "' needs both m_newCamera and m_newPlayerPos");
        return;
    }
    manager.MoveToNewLocation({place->position(), place->rotation()},
                              {view->transform().position(), view->transform().rotation()});
}

}  // namespace tromble
