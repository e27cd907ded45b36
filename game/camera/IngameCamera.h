#pragma once
/// The level's one game camera. It owns the shake: a routine that jitters the camera's local
/// position and puts it back.
///
/// Shake rule: values whose Power or Time is 0 or less are ignored. Otherwise the local position
/// is recorded and t runs from 0; each frame while t ≤ 1, t += frame time / Time and the local
/// position := recorded + (1 − t) × three independent random values in [−Power, Power]. Once
/// t > 1 the recorded local position is restored. A shake started while another runs first puts
/// the camera back where the running one recorded it, so shakes never leave an offset.
///
/// Disabling this component turns the game camera off (and enabling it turns it back on).
#include "engine/content/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraShakeValues.h"

namespace tromble {

class IngameCamera : public engine::Component {
public:
    /// The camera component on this object.
    engine::Ref<engine::Camera> Camera;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    /// Starts a shake (see the rule above).
    void Shake(const CameraShakeValues& values);

private:
    engine::Routine ShakeRoutine(CameraShakeValues values);
    void SetCameraEnabled(bool enabled);

    engine::RoutineHandle m_shake;
    engine::Vec3 m_restPosition{0.0f};
};

}  // namespace tromble
