#include "engine/render/RenderMaterial.h"

#include "engine/render/RenderContent.h"

namespace engine {

Material RenderMaterial::ToDevice(TextureId textureId) const {
    Material material;
    material.color = color;
    material.texture = textureId;
    material.textureOffset = textureOffset;
    material.textureScale = textureScale;
    material.lit = lit;
    material.transparent = transparent;
    material.doubleSided = doubleSided;
    return material;
}

void RenderMaterial::Reflect(FieldList<RenderMaterial>& fields) {
    fields.Field("color", &RenderMaterial::color)
        .Field("texture", &RenderMaterial::texture)
        .Field("textureOffset", &RenderMaterial::textureOffset)
        .Field("textureScale", &RenderMaterial::textureScale)
        .Field("lit", &RenderMaterial::lit)
        .Field("transparent", &RenderMaterial::transparent)
        .Field("doubleSided", &RenderMaterial::doubleSided);
}

}  // namespace engine
