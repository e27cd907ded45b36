/*
 * Exposes each catalogue field by name through the field list macro and gives access to the
 * scene's catalogue, with a shortcut for playing one of its sounds flat.
 */
#include "game/audio/MyAudioManager.h"

#include "game/audio/AudioManager.h"

namespace tromble {

void MyAudioManager::Reflect(engine::TypeBuilder<MyAudioManager>& type) {
    ReflectSingleton(type);
#define TROMBLE_CLIP_FIELD(field) type.Field(#field, &MyAudioManager::field);
    TROMBLE_CLIP_CATALOGUE(TROMBLE_CLIP_FIELD)
#undef TROMBLE_CLIP_FIELD
}
TROMBLE_COMPONENT(MyAudioManager);

// Takes a pointer to member, so a caller can name a sound without holding a catalogue. Returns
// null if the manager or catalogue is missing.
engine::AudioSource* MyAudioManager::PlayFlat(const AudioClipData MyAudioManager::*clip, bool loop) {
    AudioManager* audio = AudioManager::Instance();
    const MyAudioManager* catalogue = Instance();
    return audio && catalogue ? audio->PlaySFX(&(catalogue->*clip), loop) : nullptr;
}

MyAudioManager* MyAudioManager::Instance() {
    // The scene search is the fallback for calls made before `Awake` has registered the catalogue.
    if (MyAudioManager* registered = SingletonBehaviour<MyAudioManager>::Instance()) return registered;
    engine::World* world = engine::World::Current();
    return world ? world->FindObjectOfType<MyAudioManager>(true) : nullptr;
}

void MyAudioManager::Awake() {
    RegisterSingleton();
    ForceInstance();
}

}  // namespace tromble
