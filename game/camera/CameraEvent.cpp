/*
 * Turns a camera placed in the level into a movement target: its world pose is read at activation
 * and passed to the camera manager with the event's speed.
 */
#include "game/camera/CameraEvent.h"

#include "engine/core/Log.h"
#include "game/camera/CameraManager.h"

namespace tromble {

void CameraEvent::Reflect(engine::TypeBuilder<CameraEvent>& type) {
    type.Field("m_camera", &CameraEvent::m_camera);
    ReflectTiming(type);
}
TROMBLE_COMPONENT(CameraEvent);

void CameraEvent::Start() {
    // The marker only lends its pose, so it must not stay on as a working camera.
    if (engine::Camera* marker = m_camera.Get()) marker->SetEnabled(false);
}

void CameraEvent::Activate() {
    CameraManager* manager = CameraManager::Instance();
    if (!manager) {
        engine::Log::Error("Camera event '" + name() + "' was activated without a camera manager in the scene");
        return;
    }
    const std::optional<PositionRotationPair> pose = GetCameraWorldData();
    // Without a pose the manager keeps both its previous target and its previous speed.
    if (!pose) return;
    manager->SetTargetData(*pose);
    manager->SetCameraSpeed(m_speed);
}

std::optional<PositionRotationPair> CameraEvent::GetCameraWorldData() const {
    const engine::Camera* marker = m_camera.Get();
    if (!marker) {
        engine::Log::Error("Camera event '" + name() + "' has no camera marking its viewpoint");
        return std::nullopt;
    }
    return PositionRotationPair(marker->transform().position(), marker->transform().rotation());
}

}  // namespace tromble
