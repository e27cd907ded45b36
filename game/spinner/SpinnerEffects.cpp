/*
 * Runs the win flash as a coroutine that recolours a mesh from frame to frame, and starts the coin
 * particles on request. Missing references are skipped, so either effect works without the other.
 */
#include "game/spinner/SpinnerEffects.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace tromble {

void SpinnerEffects::Reflect(engine::TypeBuilder<SpinnerEffects>& type) {
    type.Field("m_flashMeshRenderer", &SpinnerEffects::m_flashMeshRenderer)
        .Field("m_flashGradient", &SpinnerEffects::m_flashGradient)
        .Field("m_flashFadeTime", &SpinnerEffects::m_flashFadeTime)
        .Field("m_coinParticle", &SpinnerEffects::m_coinParticle);
}
TROMBLE_COMPONENT(SpinnerEffects);

void SpinnerEffects::Flash() {
    // Ends a flash still running, so that two routines do not write the colour at once.
    StopCoroutine(m_flashRoutine);
    m_flashRoutine = StartCoroutine(FlashRoutine());
}

engine::Routine SpinnerEffects::FlashRoutine() {
    SetFlashEnabled(true);
    // A zero fade time would never advance: treat it as one frame.
    const float fade = std::max(m_flashFadeTime, 1e-4f);
    // With a fade of 0.5 s and frames of 0.125 s, progress steps by 0.25, so five colours from 0
    // to 1 show before the mesh is hidden.
    for (float progress = 0.0f; progress <= 1.0f;) {
        if (m_flashMeshRenderer) m_flashMeshRenderer->material.color = m_flashGradient.Evaluate(progress);
        progress += engine::Time::DeltaTime() / fade;
        co_await engine::NextFrame();
    }
    SetFlashEnabled(false);
}

void SpinnerEffects::AnimateCoins() {
    if (m_coinParticle) m_coinParticle->Play(true);
}

void SpinnerEffects::SetFlashEnabled(bool enabled) {
    if (m_flashMeshRenderer) m_flashMeshRenderer->gameObject().SetActive(enabled);
}

}  // namespace tromble
