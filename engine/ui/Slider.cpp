/*
 * Keeps one number inside a range and mirrors it onto two optional rectangles. SetValue,
 * SetValueWithoutNotify and pointer input all end in Set, which constrains, stores, moves the
 * rectangles and then raises the event if wanted. A pointer position first becomes a fraction of
 * the slider's width.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::Reflect(TypeBuilder<Slider>& type) {
    ReflectSelectable(type);
    type.Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::m_value)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect);
    type.Operation("SetValue", &Slider::SetValue);
}
TROMBLE_COMPONENT(Slider);

float Slider::Constrain(float value) const {
    // Sorted because std::clamp is undefined when low exceeds high; a slider running from 10 to 0
    // clamps to 0..10.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float constrained = Constrain(value);
    // Compared after constraining, so pushing past an end already reached raises nothing: at 1 in
    // 0..1, SetValue(5) gives 1 again.
    const bool changed = constrained != m_value;
    m_value = constrained;
    // Comes before the event, so listeners find the rectangles already moved.
    UpdateVisuals();
    if (changed && notify) OnValueChanged.Invoke(m_value);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const {
    if (minValue == maxValue) return 0.0f;
    return InverseLerp(minValue, maxValue, m_value);
}

// Follows the direction of the range: 0.25 gives 12.5 for 10 to 20, but 7.5 for 10 to 0.
void Slider::SetNormalizedValue(float fraction) { SetValue(LerpUnclamped(minValue, maxValue, Clamp01(fraction))); }

// Content may list the value before the range; the range is known here.
void Slider::OnEnable() {
    Selectable::OnEnable();
    SetValueWithoutNotify(m_value);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::SetFromPointer(Vec2 pixels) {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const RectF screen = rect->ScreenRect();
    if (screen.width <= 0.0f) return;
    // With the left edge at 100 and a width of 200, x = 150 gives 0.25; positions outside are
    // clamped by the callee.
    SetNormalizedValue((pixels.x - screen.x) / screen.width);
}

void Slider::UpdateVisuals() {
    const float fraction = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) fill->anchorMax.x = fraction;
    if (RectTransform* handle = handleRect.Get()) handle->anchorMin.x = handle->anchorMax.x = fraction;
}

}  // namespace engine
