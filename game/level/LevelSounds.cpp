/*
 * Looks up the audio manager and the catalogue record on each call and drops the request silently
 * when either is missing.
 */
#include "game/level/LevelSounds.h"

#include "game/audio/AudioManager.h"

namespace tromble {

void LevelSounds::PlayAt(CatalogueClip clip, const engine::Vec3& position) {
    AudioManager* audio = AudioManager::Instance();
    if (const AudioClipData* record = SharedSound::Get(clip); audio && record) audio->PlaySFX(record, position, false);
}

void LevelSounds::InterruptMusic(CatalogueClip interruption, CatalogueClip newMusic) {
    AudioManager* audio = AudioManager::Instance();
    const AudioClipData* data = SharedSound::Get(interruption);
    // Only the interruption's record is checked; the new music's is passed on as found.
    if (audio && data) audio->InterruptMusicWithClip(data, SharedSound::Get(newMusic));
}

}  // namespace tromble
