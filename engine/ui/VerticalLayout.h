#pragma once
/// Stacks the active children of its object from the top down: `paddingTop` below its own top
/// edge, then each child's full height, `spacing` between two children. Each stacked child gets
/// its vertical anchors at the top and a y position that puts its top edge in place; its x,
/// width and horizontal anchors stay as authored. Children stretched vertically (anchorMin.y !=
/// anchorMax.y, e.g. a background face) and children without a RectTransform are not stacked:
/// they follow the rectangle as it grows or shrinks.
///
/// With `fitHeight` the element's own height becomes the stacked content plus both paddings; it
/// grows and shrinks about its pivot, so a panel anchored and pivoted at its top keeps its top
/// edge. A child that is itself a VerticalLayout is laid out first, so nested layouts fit from
/// the inside out (a card around a list of rows fits the rows).
///
/// Lays out when enabled, every LateUpdate (cheap: a walk over the direct children) and on
/// Rebuild() from code that needs the result in the same frame.
/// Content: {"type": "VerticalLayout", "spacing": 12, "paddingTop": 20, "paddingBottom": 20,
///           "fitHeight": true}
#include "engine/content/TypeRegistry.h"

namespace engine {

class RectTransform;

class VerticalLayout : public Component {
public:
    /// Canvas units between two stacked children.
    float spacing = 0.0f;
    /// Canvas units above the first and below the last stacked child.
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    /// Sizes the element's own height to its content (needs its anchors at one height).
    bool fitHeight = false;

    static void Reflect(TypeBuilder<VerticalLayout>& type);

    /// Lays the children out now (child layouts first) and returns the content height, paddings
    /// included.
    float Rebuild();

    void OnEnable() override { Rebuild(); }
    void LateUpdate() override { Rebuild(); }

private:
    /// The child's RectTransform when the layout stacks it, else null.
    static RectTransform* StackedRect(const Transform& child);

    bool m_warnedStretched = false;
};

}  // namespace engine
