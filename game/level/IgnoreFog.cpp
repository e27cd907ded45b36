/*
 * Brackets one camera's rendering with two callbacks that switch the global fog setting off and
 * back.
 */
#include "game/level/IgnoreFog.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"

namespace tromble {

TROMBLE_COMPONENT(IgnoreFog);

void IgnoreFog::OnEnable() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera) {
        engine::Log::Warning("IgnoreFog on '" + name() + "' has no camera on its object");
        return;
    }
    m_preRender = camera->onPreRender.Subscribe([this](engine::Camera&) {
        // Read afresh for each render, so fog changes made elsewhere between frames are kept.
        revertFogState = engine::RenderSettings::fog();
        engine::RenderSettings::SetFog(false);
    });
    m_postRender = camera->onPostRender.Subscribe(
        [this](engine::Camera&) { engine::RenderSettings::SetFog(revertFogState); });
}

// Both handlers capture this, so they must not outlive the enabled component.
void IgnoreFog::OnDisable() {
    m_preRender.Reset();
    m_postRender.Reset();
}

}  // namespace tromble
