#include "game/player/SharedSound.h"

#include "game/audio/AudioManager.h"
#include "game/audio/MyAudioManager.h"

namespace tromble {

const AudioClipData* SharedSound::Get(CatalogueField field) {
    const MyAudioManager* catalogue = MyAudioManager::Instance();
    return catalogue ? &(catalogue->*field) : nullptr;
}

void SharedSound::PlayFlat(const AudioClipData* clip) {
    AudioManager* audio = AudioManager::Instance();
    if (audio && clip) audio->PlaySFX(clip, false);
}

}  // namespace tromble
