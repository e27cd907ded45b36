/*
 * Flips a saved mute setting on each click and shows the matching content object. `SaveData` is
 * the only state consulted: the audio manager writes it and `UpdateLook` reads it back, so the
 * look must be updated after the change.
 */
#include "game/audio/ButtonToggleAudioMute.h"

#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"
#include "game/progress/SaveData.h"

namespace tromble {

void ButtonToggleAudioMute::Reflect(engine::TypeBuilder<ButtonToggleAudioMute>& type) {
    type.Field("m_type", &ButtonToggleAudioMute::m_type)
        .Field("m_contentEnabled", &ButtonToggleAudioMute::m_contentEnabled)
        .Field("m_contentDisabled", &ButtonToggleAudioMute::m_contentDisabled);
    type.Operation("Mute", &ButtonToggleAudioMute::Mute);
}
TROMBLE_COMPONENT(ButtonToggleAudioMute);

void ButtonToggleAudioMute::Start() {
    m_click.Attach(*this, "ButtonToggleAudioMute", [this] { Mute(); });
    UpdateLook();
}

void ButtonToggleAudioMute::Mute() {
    if (AudioManager* manager = AudioManager::Instance()) {
        if (m_type == Type::Music) {
            // The setter also saves the new value, so the next click reads it and flips it back:
            // false, true, false.
            manager->SetAudioMusicMuted(!SaveData::IsMusicMuted());
        } else {
            manager->SetAudioSFXMuted(!SaveData::IsSFXMuted());
        }
    } else {
        engine::Log::Warning("ButtonToggleAudioMute on '" + name() + "': no audio manager in the scene");
    }
    // Also runs when no manager was found; the setting is then unchanged and so is the look.
    UpdateLook();
}

void ButtonToggleAudioMute::UpdateLook() {
    const bool muted = m_type == Type::Music ? SaveData::IsMusicMuted() : SaveData::IsSFXMuted();
    // Both are hidden before one is shown, so they are not left visible together. Either reference
    // may be unset.
    if (m_contentEnabled) m_contentEnabled->SetActive(false);
    if (m_contentDisabled) m_contentDisabled->SetActive(false);
    if (engine::GameObject* shown = muted ? m_contentDisabled.Get() : m_contentEnabled.Get()) shown->SetActive(true);
}

}  // namespace tromble
