#pragma once
/// Setup: the player is moved to a new place and the camera follows it from a new viewpoint.
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraSetup.h"

namespace tromble {

class CameraSetup_NewLocation : public CameraSetup {
public:
    /// Marks the new view (its pose only: it is disabled when the setup starts).
    engine::Ref<engine::Camera> m_newCamera;
    /// Where the player and the camera follower go.
    engine::Ref<engine::Transform> m_newPlayerPos;

    CameraSetup_NewLocation() : CameraSetup(CameraType::NewLocation) {}
    void Apply(CameraManager& manager) override;
    void Start() override;

    static void Reflect(engine::TypeBuilder<CameraSetup_NewLocation>& type);
};

}  // namespace tromble
