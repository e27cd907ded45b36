#pragma once
/// Base of the visible UI elements (Image, Text): a colour, a tint that buttons set for their
/// pressed and disabled looks, and whether the element takes pointer hits.
#include "engine/anim/AnimatedColor.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Color.h"

namespace engine {

class Graphic : public Component, public AnimatedColor {
public:
    Color color = Colors::White;
    /// Whether the element takes pointer hits (and so blocks what lies under it).
    bool raycastTarget = true;

    bool WantsUpdates() const override { return false; }

    /// Multiplies `color` when drawing; set by a Button or Slider on its target. White by default.
    Color tint() const { return m_tint; }
    void SetTint(const Color& tint) { m_tint = tint; }
    /// `color` times the tint.
    Color DrawColor() const { return color * m_tint; }

    /// Colour clips ("material.color.r" ...) animate `color`.
    Color GetAnimatedColor() const override { return color; }
    void SetAnimatedColor(const Color& animated) override { color = animated; }

private:
    Color m_tint = Colors::White;
};

}  // namespace engine
