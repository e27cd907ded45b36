/*
 * Turns a mesh name into draw items: a pass gets one item per part of the mesh, and the items
 * share the object's world matrix and start from the same resolved material.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshSource.h"
#include "engine/render/RenderResources.h"

namespace engine {

TROMBLE_COMPONENT(MeshRenderer);

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& type) {
    ReflectBase(type);
    type.Field("mesh", &MeshRenderer::mesh);
}

Bounds MeshRenderer::bounds() const {
    return MeshSource::LocalBounds(mesh).Transformed(transform().localToWorldMatrix());
}

void MeshRenderer::Submit(RenderResources& resources, CameraPass& pass) {
    const std::vector<MeshPart>& parts = resources.Mesh(mesh);
    if (parts.empty()) return;
    const Material base = resources.Resolve(material);
    const Mat4& world = transform().localToWorldMatrix();
    for (const MeshPart& part : parts) {
        DrawItem item{part.mesh, world, base};
        // The tint multiplies this item's own copy of the material, so one part's colour does not
        // carry into the next.
        item.material.color *= part.color;
        pass.items.push_back(item);
    }
}

}  // namespace engine
