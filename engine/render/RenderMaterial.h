#pragma once
/// The surface of a renderer as content and game code set it: colour, an image by asset path,
/// texture offset and scale, and the lighting and blending switches. Each renderer owns its
/// own copy, so changing one renderer's colour or offset changes no other.
#include <memory>

#include "engine/content/FieldCodec.h"
#include "engine/render/Material.h"

namespace engine {

class Bitmap;

struct RenderMaterial : Surface {
    /// Image multiplied with `color` ("sprites/Grass"); none draws the plain colour. It repeats
    /// outside 0..1, so scrolling `textureOffset` wraps around.
    std::shared_ptr<Bitmap> texture;

    /// The device material, with `texture` already uploaded as `textureId`.
    Material ToDevice(TextureId textureId) const;

    static void Reflect(FieldList<RenderMaterial>& fields);
};

}  // namespace engine
