#pragma once
/// Setup: the camera goes to a fixed viewpoint and turns to watch the player from there.
#include "engine/render/Camera.h"
#include "game/camera/CameraSetup.h"

namespace tromble {

class CameraSetup_LookAt : public CameraSetup {
public:
    /// Marks the viewpoint (its pose only: it is disabled when the setup starts).
    engine::Ref<engine::Camera> m_camera;

    CameraSetup_LookAt() : CameraSetup(CameraType::LookAt) {}
    void Apply(CameraManager& manager) override;
    void Start() override;

    static void Reflect(engine::TypeBuilder<CameraSetup_LookAt>& type);
};

}  // namespace tromble
