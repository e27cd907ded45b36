#pragma once
/// A scroll view: `content` moves inside `viewport` when a pointer drags it, along the enabled
/// axes, and never past the viewport's edges (content smaller than the viewport along an axis
/// does not move along it). Disabling the component stops dragging; the position stays. There is
/// no inertia: content stays where the pointer let go (a HorizontalPager then snaps it).
///
/// Normalised positions: horizontal 0 shows content's left edge at the viewport's left edge, 1
/// its right edge at the viewport's right edge; vertical 0 shows the bottom, 1 the top.
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;
    /// The visible window; the RectTransform on the same object when unset.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    /// Raised with the normalised position whenever a drag or a setter moves the content.
    Event<ScrollRect, Vec2> OnValueChanged;

    bool WantsUpdates() const override { return false; }
    static void Reflect(TypeBuilder<ScrollRect>& type);

    float horizontalNormalizedPosition() const { return NormalizedPosition().x; }
    /// Clamped to 0..1; no effect without a content wider than the viewport.
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    float verticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }
    /// Both normalised positions (0 on an axis without scroll range).
    Vec2 NormalizedPosition() const;
    bool IsDragging() const { return m_dragging; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnDisable() override { m_dragging = false; }

private:
    const RectTransform* Viewport() const;
    void SetNormalizedPosition(int axis, float position);
    /// Moves the content so its bottom-left screen corner is at `corner`, clamped to the range.
    void MoveContentTo(Vec2 corner);

    bool m_dragging = false;
    Vec2 m_pointerStart{0.0f};
    Vec2 m_contentStart{0.0f};
};

}  // namespace engine
