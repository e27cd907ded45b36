#pragma once
/// A mute button for effects or music: each click flips the saved setting through the audio
/// manager, and the button shows `m_contentDisabled` while the setting is muted, else
/// `m_contentEnabled`.
#include "game/audio/ButtonClickListener.h"

namespace tromble {

class ButtonToggleAudioMute : public engine::Component {
public:
    enum class Type { SFX = 0, Music = 1 };

    Type m_type = Type::SFX;
    /// Shown while the sound is on.
    engine::Ref<engine::GameObject> m_contentEnabled;
    /// Shown while it is muted.
    engine::Ref<engine::GameObject> m_contentDisabled;

    /// Flips the saved mute setting of `m_type` through the audio manager, then updates the look.
    void Mute();

    void Start() override;
    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<ButtonToggleAudioMute>& type);

private:
    void UpdateLook();

    ButtonClickListener m_click;
};

}  // namespace tromble

TROMBLE_ENUM(tromble::ButtonToggleAudioMute::Type, SFX, Music);
