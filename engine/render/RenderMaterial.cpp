#include "engine/render/RenderMaterial.h"

#include "engine/render/RenderContent.h"

namespace engine {

Material RenderMaterial::ToDevice(TextureId textureId) const {
    Material material;
    material.color = color;
    material.texture = textureId;
    material.textureOffset = textureOffset;
    material.textureScale = textureScale;
    material.worldTexture = worldTexture;
    material.lit = lit;
    material.transparent = transparent;
    material.doubleSided = doubleSided;
    material.specular = specular;
    material.shininess = shininess;
    material.castShadows = castShadows;
    material.receiveShadows = receiveShadows;
    return material;
}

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
