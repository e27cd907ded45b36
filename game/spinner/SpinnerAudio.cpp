/*
 * Each method plays one clip through SharedSound, naming it by a pointer to a MyAudioManager
 * member. The component keeps no state, so the calls may come in any order, and bigWin just picks
 * between two clips.
 */
#include "game/spinner/SpinnerAudio.h"

#include "game/audio/MyAudioManager.h"
#include "game/player/SharedSound.h"

namespace tromble {

void SpinnerAudio::Reflect(engine::TypeBuilder<SpinnerAudio>&) {}
TROMBLE_COMPONENT(SpinnerAudio);

void SpinnerAudio::PlayTick() { SharedSound::PlayFlat(&MyAudioManager::Audio_SpinnerTick); }

void SpinnerAudio::PlayWinAudio(bool bigWin) {
    SharedSound::PlayFlat(bigWin ? &MyAudioManager::Audio_BigImpact01 : &MyAudioManager::Audio_SpinnerNormalWin);
}

void SpinnerAudio::PlayAppear() { SharedSound::PlayFlat(&MyAudioManager::Audio_HammerPreAttack); }

void SpinnerAudio::PlayDisappear() { SharedSound::PlayFlat(&MyAudioManager::Audio_Disappear_01); }

}  // namespace tromble
