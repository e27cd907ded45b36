/*
 * Plays the strike sound at a position and starts the given particle system; a null particle
 * system skips only the particles.
 */
#include "game/enemies/AttackEffects.h"

#include "engine/render/ParticleSystem.h"
#include "game/audio/MyAudioManager.h"
#include "game/player/SharedSound.h"

namespace tromble {

void AttackEffects::PlayAttack(const engine::Vec3& position, engine::ParticleSystem* particle) {
    SharedSound::PlayAt(&MyAudioManager::Audio_RollerPreAttack, position);
    if (particle) particle->Play();
}

}  // namespace tromble
