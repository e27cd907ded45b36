#include "game/camera/CameraEventInitial.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/camera/IngameCamera.h"

namespace tromble {

void CameraEventInitial::Reflect(engine::TypeBuilder<CameraEventInitial>& type) {
    type.AlsoKnownAs("CameraEvent");
    ReflectTiming(type);
}
TROMBLE_COMPONENT(CameraEventInitial);

void CameraEventInitial::Awake() {
    // Inactive objects count: during a scene load the camera's object may not be activated yet.
    const IngameCamera* gameCamera = engine::FindObjectOfType<IngameCamera>(true);
    if (!gameCamera) {
        engine::Log::Error("Camera event '" + name() + "' found no game camera to take the initial viewpoint from");
        return;
    }
    // Built inactive so the marker never counts as an enabled camera.
    engine::GameObject* node = engine::World::Get().CreateGameObject("InitialCameraNode", false);
    node->transform().SetPositionAndRotation(gameCamera->transform().position(), gameCamera->transform().rotation());
    auto* marker = node->AddComponent<engine::Camera>();
    marker->SetEnabled(false);
    node->SetActive(true);
    m_camera = engine::Ref<engine::Camera>(marker);
}

}  // namespace tromble
