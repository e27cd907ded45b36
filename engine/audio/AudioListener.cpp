/*
 * Keeps the listener registered with the world's audio system while it is enabled; leaving does
 * nothing when world or system is gone.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

TROMBLE_COMPONENT(AudioListener);

void AudioListener::OnEnable() { World::Get().GetSystem<AudioSystem>().AddListener(*this); }

void AudioListener::OnDisable() {
    if (World* world = World::Current())
        if (auto* system = world->FindSystem<AudioSystem>()) system->RemoveListener(*this);
}

}  // namespace engine
