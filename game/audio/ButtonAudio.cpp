/*
 * Copies two catalogue sounds when created and sends them to the audio manager on pointer down and
 * up.
 */
#include "game/audio/ButtonAudio.h"

#include "game/audio/AudioManager.h"
#include "game/audio/MyAudioManager.h"

namespace tromble {

void ButtonAudio::Reflect(engine::TypeBuilder<ButtonAudio>& type) {
    type.Field("m_downAudio", &ButtonAudio::m_downAudio).Field("m_upAudio", &ButtonAudio::m_upAudio);
}
TROMBLE_COMPONENT(ButtonAudio);

void ButtonAudio::Awake() {
    if (const MyAudioManager* catalogue = MyAudioManager::Instance()) {
        // Copies, so later catalogue changes do not reach this element. Without a catalogue the
        // reflected values stay in use.
        m_downAudio = catalogue->Audio_HammerHitDown;
        m_upAudio = catalogue->Audio_LevelUnlock01;
    }
}

void ButtonAudio::OnPointerDown(const engine::PointerEventData&) { Play(m_downAudio); }
void ButtonAudio::OnPointerUp(const engine::PointerEventData&) { Play(m_upAudio); }

void ButtonAudio::Play(const AudioClipData& sound) {
    // Returning here keeps a clipless record from reaching `PlaySFX`, which would log an error.
    if (!sound.IsValid()) return;
    if (AudioManager* manager = AudioManager::Instance()) manager->PlaySFX(&sound, false);
}

}  // namespace tromble
