#pragma once
/// How a mesh's surface is coloured.
#include "engine/render/RenderTypes.h"

namespace engine {

struct Material {
    Color color = Colors::White;
    /// Multiplies `color`; None draws the plain colour.
    TextureId texture = TextureId::None;
    /// Texture coordinates are `uv * textureScale + textureOffset` (V up, repeating when the
    /// texture was created with `repeat`).
    Vec2 textureOffset{0.0f};
    Vec2 textureScale{1.0f};
    /// Lit by the scene's directional light and ambient colour; unlit shows `color` as is.
    bool lit = true;
    /// Alpha-blend even when `color` is opaque (textures with transparent parts).
    bool transparent = false;
    /// Draw back faces too.
    bool doubleSided = false;

    /// Drawn after the opaque items, back to front, without writing depth.
    bool Blended() const { return transparent || color.a < 1.0f; }
};

}  // namespace engine
