/*
 * Scrolls the content inside the viewport, measuring both in screen pixels. Beginning a drag
 * records the pointer and the content's corner, and each later drag event derives a new corner
 * from those two. Drags and the normalised setters both end in MoveContentTo, which clamps the
 * corner, moves the content and raises OnValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

/// Where the content's corner may lie on one axis: from `low` (scrolled to the far end) to
/// `high` (at the start edge); a content no larger than the viewport has low = high.
struct AxisRange {
    float low;
    float high;
};

AxisRange RangeOf(float viewStart, float viewSize, float contentSize) {
    // A view at 100 of size 300 with content of size 900 has travel 600, so the corner may lie
    // from -500 to 100. Smaller content has travel 0 and is held at the view's start.
    const float travel = std::max(0.0f, contentSize - viewSize);
    return {viewStart - travel, viewStart};
}

}  // namespace

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& type) {
    type.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical);
}
TROMBLE_COMPONENT(ScrollRect);

const RectTransform* ScrollRect::Viewport() const {
    if (const RectTransform* view = viewport.Get()) return view;
    return GetComponent<RectTransform>();
}

Vec2 ScrollRect::NormalizedPosition() const {
    const RectTransform* view = Viewport();
    const RectTransform* moved = content.Get();
    if (!view || !moved) return Vec2(0.0f);
    const RectF viewRect = view->ScreenRect();
    const RectF contentRect = moved->ScreenRect();
    const float travelX = contentRect.width - viewRect.width;
    const float travelY = contentRect.height - viewRect.height;
    // With that view and content, a corner at -200 gives (100 + 200) / 600 = 0.5. The travel test
    // also avoids dividing by zero.
    return {travelX > 0.0f ? Clamp01((viewRect.x - contentRect.x) / travelX) : 0.0f,
            travelY > 0.0f ? Clamp01((viewRect.y - contentRect.y) / travelY) : 0.0f};
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    const RectTransform* view = Viewport();
    const RectTransform* moved = content.Get();
    if (!view || !moved) return;
    const RectF viewRect = view->ScreenRect();
    const RectF contentRect = moved->ScreenRect();
    // Starts from the present corner, so that the axis not being set keeps its own coordinate.
    Vec2 corner{contentRect.x, contentRect.y};
    const float viewStart = axis == 0 ? viewRect.x : viewRect.y;
    const float travel = axis == 0 ? contentRect.width - viewRect.width : contentRect.height - viewRect.height;
    if (travel <= 0.0f) return;
    corner[axis] = viewStart - Clamp01(position) * travel;
    MoveContentTo(corner);
}

void ScrollRect::MoveContentTo(Vec2 corner) {
    RectTransform* moved = content.Get();
    const RectTransform* view = Viewport();
    if (!moved || !view) return;
    const RectF viewRect = view->ScreenRect();
    const RectF contentRect = moved->ScreenRect();
    const AxisRange x = RangeOf(viewRect.x, viewRect.width, contentRect.width);
    const AxisRange y = RangeOf(viewRect.y, viewRect.height, contentRect.height);
    const Vec2 clamped{std::clamp(corner.x, x.low, x.high), std::clamp(corner.y, y.low, y.high)};
    const Vec2 shift = clamped - Vec2(contentRect.x, contentRect.y);
    // Pushing on against an edge clamps to the same corner, so nothing moves and no event is
    // raised.
    if (shift == Vec2(0.0f)) return;
    moved->SetWorldPosition(moved->WorldPosition() + Vec3(shift, 0.0f));
    // Measured again after the move, so listeners receive the position actually reached.
    OnValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    const RectTransform* moved = content.Get();
    if (!moved) return;
    const RectF contentRect = moved->ScreenRect();
    m_dragging = true;
    m_pointerStart = data.position;
    m_contentStart = {contentRect.x, contentRect.y};
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    const RectTransform* moved = content.Get();
    // Disabling the component in mid-drag clears the flag, so further drag events do nothing until
    // a new drag begins.
    if (!m_dragging || !moved) return;
    const RectF contentRect = moved->ScreenRect();
    // Taken from the start of the drag, not summed from deltas: after overshooting an edge, the
    // content stays there until the pointer has come back by the overshoot.
    Vec2 corner = m_contentStart + (data.position - m_pointerStart);
    if (!horizontal) corner.x = contentRect.x;
    if (!vertical) corner.y = contentRect.y;
    MoveContentTo(corner);
}

void ScrollRect::OnEndDrag(const PointerEventData& /*data*/) { m_dragging = false; }

}  // namespace engine
