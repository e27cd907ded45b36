/*
 * Plays a burst that has to outlive the object it hangs under, using LevelObjects for the debris
 * and LevelSounds for the positioned sound.
 */
#include "game/level/ExplosionEffect.h"

#include "engine/core/Transform.h"
#include "game/audio/MyAudioManager.h"
#include "game/level/LevelObjects.h"
#include "game/level/LevelSounds.h"

namespace tromble {

void ExplosionEffect::Reflect(engine::TypeBuilder<ExplosionEffect>& type) {
    type.Field("m_objectsToShow", &ExplosionEffect::m_objectsToShow)
        .Field("m_particlesToPlay", &ExplosionEffect::m_particlesToPlay)
        .Field("m_tintParticles", &ExplosionEffect::m_tintParticles);
    type.Operation("Play", &ExplosionEffect::Play);
}
TROMBLE_COMPONENT(ExplosionEffect);

void ExplosionEffect::Play() {
    // Detaching comes first: while parented, the debris and particles would vanish as soon as the
    // broken object is deactivated.
    transform().SetParent(nullptr, true);
    LevelObjects::SetActive(m_objectsToShow, true);
    for (const engine::Ref<engine::ParticleSystem>& effect : m_particlesToPlay) {
        if (!effect) continue;
        effect->material.color = m_tintParticles;
        effect->Play();
    }
    LevelSounds::PlayAt(&MyAudioManager::Audio_GlassBreak01, transform().position());
}

}  // namespace tromble
