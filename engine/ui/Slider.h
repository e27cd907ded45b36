#pragma once
/// A value between `minValue` and `maxValue`, set by code or by pressing and dragging along the
/// slider's rectangle (left is the minimum). `OnValueChanged` is raised with the new value
/// whenever SetValue or the pointer changes it.
#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    /// Values are rounded to whole numbers.
    bool wholeNumbers = false;
    /// Optional: its right anchor follows the value (a bar filling its parent).
    Ref<RectTransform> fillRect;
    /// Optional: its anchors follow the value along its parent's width.
    Ref<RectTransform> handleRect;
    Event<Slider, float> OnValueChanged;

    static void Reflect(TypeBuilder<Slider>& type);

    float value() const { return m_value; }
    /// Clamps to the range (and rounds with `wholeNumbers`); raises OnValueChanged if it changed.
    void SetValue(float value);
    /// The same without the event.
    void SetValueWithoutNotify(float value);
    /// The value as a fraction of the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnEnable() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    float Constrain(float value) const;
    void Set(float value, bool notify);
    void SetFromPointer(Vec2 pixels);
    void UpdateVisuals();

    float m_value = 0.0f;
};

}  // namespace engine
