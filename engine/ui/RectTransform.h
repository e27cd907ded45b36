#pragma once
/// The rectangle of a UI element, beside the object's Transform.
///
/// Layout rules:
/// - Canvas units are the canvas's reference pixels (see Canvas); y points up, (0, 0) is the
///   parent rectangle's bottom-left corner in the parent's frame.
/// - The anchors are fractions of the parent rectangle; the element's size is the anchor box plus
///   `sizeDelta`; its `pivot` (fractions of its own size) sits at the pivot's point in the anchor
///   box moved by the anchored position.
/// - The anchored position is the Transform's local position (x, y): a scene's "position" key and
///   animation clips that move localPosition move the element. Its z is ignored.
/// - The Transform's local scale (x, y) scales the element and its children about its pivot.
///   Rotation is ignored: UI rectangles stay axis-aligned.
/// - Objects between a canvas and an element that have no RectTransform pass their parent's
///   rectangle through unchanged.
/// - Screen pixels have their origin at the bottom left, y up, like engine::Input.
#include "engine/content/TypeRegistry.h"
#include "engine/render/RenderTypes.h"

namespace engine {

/// Where an element ended up: its rectangle in its own layout frame and the map from that frame
/// to screen pixels (a scale and an offset; children are laid out inside `rect`).
struct UIPlacement {
    RectF rect;
    Vec2 scale{1.0f};
    Vec2 offset{0.0f};

    Vec2 ToScreen(Vec2 point) const { return point * scale + offset; }
    /// `rect` in screen pixels (bottom-left origin), normalised when a scale is negative.
    RectF ScreenRect() const;
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    /// Size added to the anchor box, canvas units.
    Vec2 sizeDelta{100.0f};

    bool WantsUpdates() const override { return false; }
    static void Reflect(TypeBuilder<RectTransform>& type);

    /// Position of the pivot relative to the anchors' reference point, canvas units (the
    /// Transform's local x and y).
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// Anchors at one point (min = max = `anchor`).
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }

    /// The element's rectangle relative to its pivot, canvas units (x = -pivot.x * width).
    RectF rect() const;
    /// Lays the element out inside a parent placed as `parent`.
    UIPlacement Place(const UIPlacement& parent) const;
    /// Lays the element out through its parent chain up to its root canvas (without a canvas
    /// above, the screen is the parent at one pixel per unit).
    UIPlacement Placement() const;
    /// The element's rectangle in screen pixels (bottom-left origin, y up).
    RectF ScreenRect() const { return Placement().ScreenRect(); }
    /// The centre of ScreenRect (z = 0): what game code calls the element's world position.
    Vec3 WorldPosition() const;
    /// Moves the anchored position so that the centre lands on `pixels` (z ignored).
    void SetWorldPosition(const Vec3& pixels);
    bool ContainsScreenPoint(Vec2 pixels) const;

    /// Whether two rectangles overlap (open intervals on both axes; rectangles with negative sizes
    /// are not normalised first).
    static bool Overlaps(const RectF& a, const RectF& b);
    /// Overlap of this rect() and `other.rect()`, each in its own local coordinates.
    bool OverlapsLocal(const RectTransform& other) const { return Overlaps(rect(), other.rect()); }
};

}  // namespace engine
