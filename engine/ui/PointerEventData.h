#pragma once
/// What a pointer handler learns about the pointer that reached it. Positions are screen pixels
/// with the origin at the bottom left, y up (as engine::Input reports them).
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

struct PointerEventData {
    /// The finger id of the touch (the mouse shows as finger 0).
    int pointerId = 0;
    Vec2 position{0.0f};
    /// Movement since the previous frame, pixels.
    Vec2 delta{0.0f};
    /// Where the current press began.
    Vec2 pressPosition{0.0f};
    /// The top-most raycast target under the pointer now, if any.
    Ref<GameObject> hovered;
    /// The object that took the press (received OnPointerDown or will receive the click).
    Ref<GameObject> pressed;
    /// True between begin-drag and end-drag.
    bool dragging = false;
};

}  // namespace engine
