/*
 * Hands over from this placed object to the real chaser when a level event asks for it, and plays
 * the warning sound on request.
 */
#include "game/enemies/ChaserCustomEvent.h"

#include "engine/core/Log.h"
#include "game/audio/MyAudioManager.h"
#include "game/enemies/ChaserGeneric.h"
#include "game/player/SharedSound.h"

namespace tromble {

void ChaserCustomEvent::Reflect(engine::TypeBuilder<ChaserCustomEvent>& type) {
    type.Field("chaserGeneric", &ChaserCustomEvent::chaserGeneric);
    type.Operation("InitializeChaser", &ChaserCustomEvent::InitializeChaser)
        .Operation("PlayAudio", &ChaserCustomEvent::PlayAudio);
}
TROMBLE_COMPONENT(ChaserCustomEvent);

void ChaserCustomEvent::InitializeChaser() {
    ChaserGeneric* chaser = chaserGeneric.Get();
    if (!chaser) {
        engine::Log::Warning("ChaserCustomEvent on '" + name() + "': no chaser to start");
        return;
    }
    // InitializeFollow uses the spline follower that the chaser looks up in OnEnable, so the
    // chaser's object must be active first.
    chaser->gameObject().SetActive(true);
    chaser->InitializeFollow();
    gameObject().SetActive(false);
}

void ChaserCustomEvent::PlayAudio() { SharedSound::PlayFlat(&MyAudioManager::Audio_Clock_Ticking); }

}  // namespace tromble
