/*
 * Stacks child rectangles downwards with a running cursor and can then size its own rectangle to
 * the result. Rebuild does the work and recurses into child layouts, while StackedRect decides
 * which children take part.
 */
#include "engine/ui/VerticalLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void VerticalLayout::Reflect(TypeBuilder<VerticalLayout>& type) {
    type.Field("spacing", &VerticalLayout::spacing)
        .Field("paddingTop", &VerticalLayout::paddingTop)
        .Field("paddingBottom", &VerticalLayout::paddingBottom)
        .Field("fitHeight", &VerticalLayout::fitHeight);
}
TROMBLE_COMPONENT(VerticalLayout);

RectTransform* VerticalLayout::StackedRect(const Transform& child) {
    GameObject& object = child.gameObject();
    // An inactive child takes up neither height nor spacing.
    if (!object.activeSelf()) return nullptr;
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect || rect->anchorMin.y != rect->anchorMax.y) return nullptr;
    return rect;
}

float VerticalLayout::Rebuild() {
    RectTransform* own = GetComponent<RectTransform>();
    if (!own) return 0.0f;
    float cursor = paddingTop;
    bool first = true;
    for (const Transform* child : transform().children()) {
        RectTransform* rect = StackedRect(*child);
        if (!rect) continue;
        // Must come before the height is read below, because an inner layout with fitHeight
        // changes it.
        if (VerticalLayout* inner = rect->GetComponent<VerticalLayout>(); inner && inner->enabled()) inner->Rebuild();
        if (!first) cursor += spacing;
        first = false;
        const float height = rect->sizeDelta.y;
        rect->anchorMin.y = 1.0f;
        rect->anchorMax.y = 1.0f;
        // Places the pivot, not the top edge: with the cursor at 20, height 40 and pivot 0.5, y is
        // -40, which puts the top edge at -20.
        rect->SetAnchoredPosition({rect->anchoredPosition().x, -cursor - (1.0f - rect->pivot.y) * height});
        cursor += height;
    }
    const float content = cursor + paddingBottom;
    if (fitHeight) {
        // Only with both anchors at one height is sizeDelta.y the height itself. The warning is
        // given once, as Rebuild runs every LateUpdate.
        if (own->anchorMin.y == own->anchorMax.y) {
            own->sizeDelta.y = content;
        } else if (!m_warnedStretched) {
            m_warnedStretched = true;
            Log::Warning("VerticalLayout on '" + name() + "' cannot fit its height: its anchors stretch vertically.");
        }
    }
    return content;
}

}  // namespace engine
