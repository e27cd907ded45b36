/*
 * Converts a content material into the one a device draws with, and lists its fields by name for
 * reflection.
 */
#include "engine/render/RenderMaterial.h"

#include "engine/render/RenderContent.h"

namespace engine {

Material RenderMaterial::ToDevice(TextureId textureId) const {
    Material material;
    // Assigning through the Surface base copies just the part both types share. The texture is set
    // separately from the id the caller passes in.
    static_cast<Surface&>(material) = *this;
    material.texture = textureId;
    return material;
}

// A new member has to be added here as well to be part of the reflected fields.
void RenderMaterial::Reflect(FieldList<RenderMaterial>& fields) {
    fields.Field("color", &RenderMaterial::color)
        .Field("texture", &RenderMaterial::texture)
        .Field("textureOffset", &RenderMaterial::textureOffset)
        .Field("textureScale", &RenderMaterial::textureScale)
        .Field("worldTexture", &RenderMaterial::worldTexture)
        .Field("lit", &RenderMaterial::lit)
        .Field("transparent", &RenderMaterial::transparent)
        .Field("doubleSided", &RenderMaterial::doubleSided)
        .Field("specular", &RenderMaterial::specular)
        .Field("shininess", &RenderMaterial::shininess)
        .Field("castShadows", &RenderMaterial::castShadows)
        .Field("receiveShadows", &RenderMaterial::receiveShadows);
}

}  // namespace engine
