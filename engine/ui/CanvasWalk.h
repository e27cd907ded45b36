#pragma once
/// Walks the UI of root canvases in draw order: canvases as given (bottom first), inside each the
/// canvas object, then its children depth first, each parent before its children and earlier
/// siblings before later ones (a later sibling draws on top). Inactive objects and everything
/// under them are skipped.
#include <functional>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;

/// What the walk knows about one object when it reaches it.
struct UIElementState {
    const GameObject* object = nullptr;
    /// The object's own placement (its parent's, for an object without a RectTransform).
    UIPlacement placement;
    /// Screen pixels (bottom-left origin) the object may draw in and be hit in, when `clipped`.
    bool clipped = false;
    RectF clip;
    /// Product of the CanvasGroup alphas on the way down.
    float alpha = 1.0f;
    /// False under a CanvasGroup that does not block raycasts.
    bool blocksRaycasts = true;
};

/// Calls `visit` for every active object under `canvases`, in draw order.
void WalkCanvases(const std::vector<Canvas*>& canvases, const std::function<void(const UIElementState&)>& visit);

/// Intersection of two rectangles (empty when they do not meet).
RectF IntersectRects(const RectF& a, const RectF& b);

}  // namespace engine
