/*
 * Draws a sprite as one unit quad stretched to its size. The material is resolved into the draw
 * item first, then tinted, given the sprite's texture and mirrored there, so the component's own
 * material stays unchanged.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/render/RenderContent.h"
#include "engine/render/RenderResources.h"

namespace engine {

TROMBLE_COMPONENT(SpriteRenderer);

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& type) {
    ReflectBase(type);
    type.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("size", &SpriteRenderer::size)
        .Field("flipX", &SpriteRenderer::flipX);
}

SpriteRenderer::SpriteRenderer() {
    material.lit = false;
    material.transparent = true;
    material.doubleSided = true;
}

Mat4 SpriteRenderer::QuadMatrix() const {
    // The size scale is applied before the object's transform, so it acts along the object's own
    // axes.
    return transform().localToWorldMatrix() * glm::scale(Mat4(1.0f), Vec3(size, 1.0f));
}

Bounds SpriteRenderer::bounds() const { return Bounds{Vec3(0.0f), Vec3(0.5f, 0.5f, 0.0f)}.Transformed(QuadMatrix()); }

void SpriteRenderer::Submit(RenderResources& resources, CameraPass& pass) {
    DrawItem item{resources.Device().PrimitiveMesh(PrimitiveType::Quad), QuadMatrix(), resources.Resolve(material)};
    item.material.color *= color;
    if (sprite) item.material.texture = resources.Texture(sprite);
    if (flipX) {
        // u' = 1 - u over the image: negate the scale and shift by it.
        item.material.textureOffset.x += item.material.textureScale.x;
        // The offset must take the old scale before the sign flips: offset 0.25 and scale 0.5
        // become 0.75 and -0.5, covering the same range backwards.
        item.material.textureScale.x = -item.material.textureScale.x;
    }
    pass.items.push_back(item);
}

}  // namespace engine
