/*
 * Turns a pointer-to-member of the clip catalogue into a record and hands that record to the audio
 * manager. The positional calls first go through ManagerFor, which also asks the record whether it
 * is valid, and return the source they get; flat playback checks only for null. Both singletons
 * are looked up again on each call, so no pointer is cached here.
 */
#include "game/player/SharedSound.h"

#include "game/audio/AudioManager.h"
#include "game/audio/MyAudioManager.h"

namespace tromble {

const AudioClipData* SharedSound::Get(CatalogueField field) {
    const MyAudioManager* catalogue = MyAudioManager::Instance();
    // The result points into the live catalogue object, so it must not be kept beyond that
    // object's life.
    return catalogue ? &(catalogue->*field) : nullptr;
}

void SharedSound::PlayFlat(const AudioClipData* clip) {
    AudioManager* audio = AudioManager::Instance();
    if (audio && clip) audio->PlaySFX(clip, false);
}

namespace {

/// The audio manager when `clip` is a record with a clip to play, else null.
AudioManager* ManagerFor(const AudioClipData* clip) {
    return clip && clip->IsValid() ? AudioManager::Instance() : nullptr;
}

}  // namespace

engine::AudioSource* SharedSound::PlayAt(CatalogueField field, const engine::Vec3& position) {
    const AudioClipData* clip = Get(field);
    AudioManager* audio = ManagerFor(clip);
    return audio ? audio->PlaySFX(clip, position, false) : nullptr;
}

engine::AudioSource* SharedSound::PlayAttached(CatalogueField field, engine::Transform& parent, bool loop) {
    const AudioClipData* clip = Get(field);
    AudioManager* audio = ManagerFor(clip);
    return audio ? audio->PlaySFX(clip, parent, loop) : nullptr;
}

}  // namespace tromble
