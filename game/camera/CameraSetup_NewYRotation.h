#pragma once
/// Setup: the rig turns to a new yaw, taken from a transform, and follows as by default.
#include "engine/core/Transform.h"
#include "game/camera/CameraSetup.h"

namespace tromble {

class CameraSetup_NewYRotation : public CameraSetup {
public:
    engine::Ref<engine::Transform> m_takeRotationFrom;

    CameraSetup_NewYRotation() : CameraSetup(CameraType::NewYRotation) {}
    void Apply(CameraManager& manager) override;

    static void Reflect(engine::TypeBuilder<CameraSetup_NewYRotation>& type);
};

}  // namespace tromble
