#pragma once
/// Camera zoom by a two-finger pinch or the mouse wheel, on a camera object. A pinch changes
/// the field of view and the orthographic size; the wheel also changes the shadow distance.
/// The engine draws blob shadows only, so the shadow distance is kept here for the renderer
/// settings to read; nothing else uses it yet.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace tromble {

class PinchZoom : public engine::Component {
public:
    float m_zoomSpeed = 0.0f;
    float m_wheelSpeedMultiplier = 0.0f;
    /// Minimum and maximum of the field of view, degrees.
    engine::Vec2 m_perspectiveFOVMinMax{1.0f, 179.0f};
    /// Minimum and maximum of the orthographic size, world units.
    engine::Vec2 m_orthoSizeMinMax{0.1f, 100.0f};
    engine::Vec2 m_shadowDistanceMinMax{80.0f, 135.0f};
    /// Current shadow distance, world units.
    float ShadowDistance = 135.0f;

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<PinchZoom>& type);

private:
    void Zoom(engine::Camera& camera, float fingerChange) const;
    void Wheel(engine::Camera& camera, float wheel);

    engine::Ref<engine::Camera> m_camera;
};

}  // namespace tromble
