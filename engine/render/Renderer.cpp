/*
 * Registers the renderer for drawing while it is enabled; removal uses FindCurrent so that
 * disabling never creates a render system.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"

namespace engine {

Bounds Renderer::bounds() const { return {transform().position(), Vec3(0.0f)}; }

void Renderer::OnEnable() { RenderSystem::Current().AddDrawable(*this, *this); }

void Renderer::OnDisable() {
    if (RenderSystem* system = RenderSystem::FindCurrent()) system->RemoveDrawable(*this);
}

}  // namespace engine
