/*
 * Draws a soft disc on the ground in place of a cast shadow. While enabled, the component is
 * registered with the render system as a drawable, and Submit then adds one disc to the pass it is
 * handed.
 */
#include "engine/render/BlobShadow.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderResources.h"
#include "engine/render/RenderSystem.h"

namespace engine {

TROMBLE_COMPONENT(BlobShadow);

void BlobShadow::Reflect(TypeBuilder<BlobShadow>& type) {
    type.Field("radius", &BlobShadow::radius)
        .Field("opacity", &BlobShadow::opacity)
        .Field("heightOffset", &BlobShadow::heightOffset);
}

// The parent is read once here, so moving the blob elsewhere in the hierarchy later leaves the
// figure unchanged.
void BlobShadow::Awake() { m_figure = Ref<Transform>(transform().parent()); }

const Transform* BlobShadow::Figure() const {
    const Transform* figure = m_figure.Get();
    return figure ? figure : &transform();
}

Vec3 BlobShadow::GroundPoint() const { return transform().position() - Vec3(0.0f, heightOffset, 0.0f); }

void BlobShadow::Submit(RenderResources& resources, CameraPass& pass) {
    pass.items.push_back(resources.Device().BlobShadow(GroundPoint(), radius, opacity));
}

void BlobShadow::OnEnable() {
    RenderSystem& system = RenderSystem::Current();
    system.AddDrawable(*this, *this);
    system.Add(*this);
}

void BlobShadow::OnDisable() {
    // Unlike Current() in OnEnable, this lookup may yield null; with no render system there is
    // nothing to unregister from.
    if (RenderSystem* system = RenderSystem::FindCurrent()) {
        system->RemoveDrawable(*this);
        system->Remove(*this);
    }
}

}  // namespace engine
