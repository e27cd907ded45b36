#pragma once
/// How a mesh's surface is coloured.
#include "engine/render/RenderTypes.h"

namespace engine {

/// Everything about a surface but its texture: the device's Material (texture uploaded) and the
/// renderers' RenderMaterial (texture as an image asset) are both this plus their texture.
struct Surface {
    Color color = Colors::White;
    /// Texture coordinates are `uv * textureScale + textureOffset` (V up, repeating when the
    /// texture was created with `repeat`).
    Vec2 textureOffset{0.0f};
    Vec2 textureScale{1.0f};
    /// Texture coordinates from the world position instead of the mesh's UVs, on the plane the
    /// face turns to most (XZ for floors, XY or ZY for walls): `textureScale` is then repeats
    /// per world unit, the same on every face whatever the object's scale.
    bool worldTexture = false;
    /// Lit by the scene's directional light and ambient colour; unlit shows `color` as is.
    bool lit = true;
    /// Alpha-blend even when `color` is opaque (textures with transparent parts).
    bool transparent = false;
    /// Draw back faces too.
    bool doubleSided = false;
    /// Strength of the light's highlight (0: none) and how tight it is (Blinn-Phong exponent).
    float specular = 0.0f;
    float shininess = 32.0f;
    /// Takes part in the directional light's shadow map, when the quality setting draws it:
    /// casts (opaque items only) and is darkened where something stands between it and the
    /// light (lit items only).
    bool castShadows = true;
    bool receiveShadows = true;

    /// Drawn after the opaque items, back to front, without writing depth.
    bool Blended() const { return transparent || color.a < 1.0f; }
};

struct Material : Surface {
    /// Multiplies `color`; None draws the plain colour.
    TextureId texture = TextureId::None;
};

}  // namespace engine
