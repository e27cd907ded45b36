#pragma once
/// The surface of a renderer as content and game code set it: colour, an image by asset path,
/// texture offset and scale, and the lighting and blending switches. Each renderer owns its
/// own copy, so changing one renderer's colour or offset changes no other.
#include <memory>

#include "engine/content/FieldCodec.h"
#include "engine/render/Material.h"

namespace engine {

class Bitmap;

struct RenderMaterial {
    Color color = Colors::White;
    /// Image multiplied with `color` ("sprites/Grass"); none draws the plain colour. It repeats
    /// outside 0..1, so scrolling `textureOffset` wraps around.
    std::shared_ptr<Bitmap> texture;
    /// Texture coordinates are `uv * textureScale + textureOffset` (V up).
    Vec2 textureOffset{0.0f};
    Vec2 textureScale{1.0f};
    /// Texture coordinates from the world position (repeats per world unit on every face), for
    /// sets built from scaled boxes.
    bool worldTexture = false;
    bool lit = true;
    /// Alpha-blended even when `color` is opaque (images with transparent parts).
    bool transparent = false;
    bool doubleSided = false;
    /// The light's highlight: strength 0..1 (0: matte) and tightness (higher: smaller, sharper).
    float specular = 0.0f;
    float shininess = 32.0f;
    /// Shadow-map shadows, when the quality setting draws them.
    bool castShadows = true;
    bool receiveShadows = true;

    /// The device material, with `texture` already uploaded as `textureId`.
    Material ToDevice(TextureId textureId) const;

    static void Reflect(FieldList<RenderMaterial>& fields);
};

}  // namespace engine
