/*
 * Ties an object's lifetime to its particle effect: Start finds and plays the effect, and Update
 * polls it until it stops.
 */
#include "game/level/DestroyObjectAfterParticleFinish.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace tromble {

TROMBLE_COMPONENT(DestroyObjectAfterParticleFinish);

void DestroyObjectAfterParticleFinish::Start() {
    ps = engine::Ref<engine::ParticleSystem>(GetComponent<engine::ParticleSystem>());
    if (ps) ps->Play();
    else
        engine::Log::Warning("DestroyObjectAfterParticleFinish on '" + name() +
                             "' has no particle effect; the object is removed");
}

void DestroyObjectAfterParticleFinish::Update() {
    const engine::ParticleSystem* effect = ps.Get();
    // A missing effect counts as finished, so an object without one goes at its first Update.
    if (!effect || !effect->IsPlaying()) engine::Destroy(&gameObject());
}

}  // namespace tromble
