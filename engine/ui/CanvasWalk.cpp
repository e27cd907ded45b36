/*
 * Visits the active objects under a list of canvases and hands the visitor each one's placement,
 * clip, alpha and raycast flag. WalkCanvases seeds the state from RootPlacement, and Visit
 * recurses with a fresh copy per child, so what one branch adds does not reach its siblings.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

void ApplyGroups(const GameObject& object, UIElementState& state) {
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        state.alpha *= group->alpha;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
}

/// A mask clips what lies under its object, not the object itself.
void ApplyMask(const GameObject& object, UIElementState& state) {
    const RectMask* mask = object.GetComponent<RectMask>();
    if (mask && mask->enabled()) {
        const RectF own = state.placement.ScreenRect();
        // The first mask sets the clip outright, since `clip` has no meaning until `clipped` is
        // true.
        state.clip = state.clipped ? IntersectRects(state.clip, own) : own;
        state.clipped = true;
    }
}

// Group settings are applied before the visit because they cover the object itself, the mask after
// it because it covers only the children. A child without a RectTransform keeps the placement of
// its parent.
void Visit(const GameObject& object, UIElementState state, const std::function<void(const UIElementState&)>& visit) {
    state.object = &object;
    ApplyGroups(object, state);
    visit(state);
    ApplyMask(object, state);
    for (const Transform* child : object.transform().children()) {
        const GameObject& childObject = child->gameObject();
        if (!childObject.activeInHierarchy()) continue;
        UIElementState childState = state;
        if (const RectTransform* rect = childObject.GetComponent<RectTransform>())
            childState.placement = rect->Place(state.placement);
        Visit(childObject, childState, visit);
    }
}

}  // namespace

// {0, 0, 10, 10} and {6, 4, 10, 10} give {6, 4, 4, 6}; rectangles that only touch at an edge count
// as not meeting.
RectF IntersectRects(const RectF& a, const RectF& b) {
    const float left = std::max(a.x, b.x);
    const float low = std::max(a.y, b.y);
    const float right = std::min(a.Right(), b.Right());
    const float high = std::min(a.Bottom(), b.Bottom());
    if (right <= left || high <= low) return {left, low, 0.0f, 0.0f};
    return {left, low, right - left, high - low};
}

void WalkCanvases(const std::vector<Canvas*>& canvases, const std::function<void(const UIElementState&)>& visit) {
    for (const Canvas* canvas : canvases) {
        const GameObject& root = canvas->gameObject();
        if (!root.activeInHierarchy()) continue;
        UIElementState state;
        state.placement = canvas->RootPlacement();
        Visit(root, state, visit);
    }
}

}  // namespace engine
