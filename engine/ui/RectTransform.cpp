/*
 * Works out where UI elements land on the screen. A query climbs the parents to a root canvas, or
 * to the screen when there is none, then places each rectangle inside its parent's on the way back
 * down. No result is stored here, so every query walks the chain again, and SetWorldPosition runs
 * the same mapping backwards.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// A nested, disabled or soon to be destroyed canvas is passed over, so the walk goes on to the
// parent.
const Canvas* RootCanvasOn(const GameObject& object) {
    for (const auto& component : object.components())  // in place: no list made per layout step
        if (const auto* canvas = dynamic_cast<const Canvas*>(component.get());
            canvas && !canvas->destroyRequested() && canvas->isActiveAndEnabled() && canvas->IsRoot())
            return canvas;
    return nullptr;
}

UIPlacement ScreenPlacement() {
    return {{0.0f, 0.0f, float(Input::ScreenWidth()), float(Input::ScreenHeight())}, Vec2(1.0f), Vec2(0.0f)};
}

/// The placement `object`'s children are laid out in.
UIPlacement ChildPlacement(const GameObject& object) {
    // A root canvas ends the walk: its own RectTransform and everything above it play no part.
    if (const Canvas* canvas = RootCanvasOn(object)) return canvas->RootPlacement();
    const Transform* parent = object.transform().parent();
    const UIPlacement outer = parent ? ChildPlacement(parent->gameObject()) : ScreenPlacement();
    const RectTransform* rect = object.GetComponent<RectTransform>();
    return rect ? rect->Place(outer) : outer;
}

}  // namespace

RectF UIPlacement::ScreenRect() const {
    const Vec2 a = ToScreen({rect.x, rect.y});
    const Vec2 b = ToScreen({rect.Right(), rect.Bottom()});
    // A negative scale swaps the corners: x from 10 to 30 with scale -1 and offset 100 maps to 90
    // and 70, giving x 70 and width 20.
    const Vec2 low = glm::min(a, b);
    const Vec2 high = glm::max(a, b);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void RectTransform::Reflect(TypeBuilder<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Custom("anchoredPosition", [](RectTransform& rect, const Json& value, ReadContext& context) {
            Vec2 position{0.0f};
            if (FieldCodec<Vec2>::Read(value, position, context)) rect.SetAnchoredPosition(position);
        });
}
TROMBLE_COMPONENT(RectTransform);

Vec2 RectTransform::anchoredPosition() const { return Vec2(transform().localPosition()); }

void RectTransform::SetAnchoredPosition(Vec2 position) {
    const Vec3 local = transform().localPosition();
    transform().SetLocalPosition({position.x, position.y, local.z});
}

RectF RectTransform::rect() const {
    const RectF placed = Placement().rect;
    return {-pivot.x * placed.width, -pivot.y * placed.height, placed.width, placed.height};
}

UIPlacement RectTransform::Place(const UIPlacement& parent) const {
    const Vec2 parentMin{parent.rect.x, parent.rect.y};
    const Vec2 parentSize{parent.rect.width, parent.rect.height};
    const Vec2 boxMin = parentMin + anchorMin * parentSize;
    const Vec2 boxMax = parentMin + anchorMax * parentSize;
    const Vec2 size = (boxMax - boxMin) + sizeDelta;
    // On one axis, with a parent from 0 to 400, anchors 0.25 and 0.75 give a box from 100 to 300.
    // A sizeDelta of -20 makes the size 180; pivot 0.5 and anchored position 10 put the pivot at
    // 210 and the origin at 120.
    const Vec2 pivotPoint = glm::mix(boxMin, boxMax, pivot) + anchoredPosition();
    const Vec2 origin = pivotPoint - pivot * size;

    // Own scale about the pivot: screen = parent(pivot + (p - pivot) * s).
    const Vec2 scale = Vec2(transform().localScale());
    UIPlacement placed;
    placed.rect = {origin.x, origin.y, size.x, size.y};
    placed.scale = parent.scale * scale;
    // This offset keeps the pivot still under scaling: with pivot point 210, own scale 2 and an
    // unscaled parent it is -210, and 210 * 2 - 210 is 210 again.
    placed.offset = parent.offset + parent.scale * pivotPoint * (Vec2(1.0f) - scale);
    return placed;
}

UIPlacement RectTransform::Placement() const { return ChildPlacement(gameObject()); }

Vec3 RectTransform::WorldPosition() const {
    const RectF screen = ScreenRect();
    return {screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f, 0.0f};
}

void RectTransform::SetWorldPosition(const Vec3& pixels) {
    const Transform* parent = transform().parent();
    const UIPlacement outer = parent ? ChildPlacement(parent->gameObject()) : ScreenPlacement();
    if (outer.scale.x == 0.0f || outer.scale.y == 0.0f) return;  // a collapsed parent: no position maps there
    const Vec3 centre = WorldPosition();
    // The anchored position is in the parent's units, so only the outer scale divides: 30 pixels
    // under scale 2 are 15 units. The element's own scale does not matter, as the pivot moves
    // along with the rectangle.
    const Vec2 move = (Vec2(pixels) - Vec2(centre)) / outer.scale;
    SetAnchoredPosition(anchoredPosition() + move);
}

bool RectTransform::ContainsScreenPoint(Vec2 pixels) const { return ScreenRect().Contains(pixels); }

bool RectTransform::Overlaps(const RectF& a, const RectF& b) {
    return a.Right() > b.x && a.x < b.Right() && a.Bottom() > b.y && a.y < b.Bottom();
}

}  // namespace engine
