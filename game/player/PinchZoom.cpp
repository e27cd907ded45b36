/*
 * Turns touch or wheel input into a zoom of the camera that Start finds on the same object.
 * Exactly two touches go to Zoom and any other count goes to Wheel; both clamp the orthographic
 * size at once. The field of view is changed there but clamped at the end of Update, so it is held
 * in range even in a frame without input.
 */
#include "game/player/PinchZoom.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace tromble {

using engine::Input;

namespace {
// std::clamp is undefined when the low bound exceeds the high one, so a reversed range such as
// (100, 10) collapses to 100.
float ClampTo(float value, engine::Vec2 range) { return std::clamp(value, range.x, std::max(range.x, range.y)); }
}  // namespace

void PinchZoom::Start() { m_camera = GetComponent<engine::Camera>(); }

void PinchZoom::Update() {
    engine::Camera* camera = m_camera.Get();
    if (!camera) return;
    if (Input::TouchCount() == 2) {
        const engine::Touch a = Input::GetTouch(0);
        const engine::Touch b = Input::GetTouch(1);
        // Subtracting each delta gives the previous finger positions: a gap that shrinks from 300
        // to 260 yields +40, which widens the view when m_zoomSpeed is positive.
        const float before = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        const float now = glm::distance(a.position, b.position);
        Zoom(*camera, before - now);  // positive when the fingers close
    } else {
        // Negated so that, with positive speeds, a positive scroll narrows the view.
        Wheel(*camera, -Input::MouseScrollDelta().y);
    }
    camera->fieldOfView = ClampTo(camera->fieldOfView, m_perspectiveFOVMinMax);
}

void PinchZoom::Zoom(engine::Camera& camera, float fingerChange) const {
    camera.orthographicSize = ClampTo(camera.orthographicSize + fingerChange * m_zoomSpeed, m_orthoSizeMinMax);
    camera.fieldOfView += fingerChange * m_zoomSpeed;
}

void PinchZoom::Wheel(engine::Camera& camera, float wheel) {
    ShadowDistance = ClampTo(ShadowDistance + wheel * 100.0f, m_shadowDistanceMinMax);
    camera.orthographicSize = ClampTo(camera.orthographicSize + wheel * m_zoomSpeed * m_wheelSpeedMultiplier,
                                      m_orthoSizeMinMax);
    camera.fieldOfView += m_wheelSpeedMultiplier * 3.0f * wheel * m_zoomSpeed;
}

void PinchZoom::Reflect(engine::TypeBuilder<PinchZoom>& type) {
    type.Field("m_zoomSpeed", &PinchZoom::m_zoomSpeed)
        .Field("m_wheelSpeedMultiplier", &PinchZoom::m_wheelSpeedMultiplier)
        .Field("m_perspectiveFOVMinMax", &PinchZoom::m_perspectiveFOVMinMax)
        .Field("m_orthoSizeMinMax", &PinchZoom::m_orthoSizeMinMax)
        .Field("m_shadowDistanceMinMax", &PinchZoom::m_shadowDistanceMinMax);
}
TROMBLE_COMPONENT(PinchZoom);

}  // namespace tromble
