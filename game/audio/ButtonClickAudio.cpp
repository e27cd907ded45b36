/*
 * Plays a catalogue sound on each click of a button, chosen by `m_type`. `Start` subscribes, and
 * each click then looks up the manager and catalogue afresh.
 */
#include "game/audio/ButtonClickAudio.h"

#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MyAudioManager.h"

namespace tromble {

void ButtonClickAudio::Reflect(engine::TypeBuilder<ButtonClickAudio>& type) {
    type.Field("m_type", &ButtonClickAudio::m_type);
}
TROMBLE_COMPONENT(ButtonClickAudio);

void ButtonClickAudio::Start() {
    // The callback captures `this`; that holds because `m_click` is a member and drops the
    // subscription when the component is destroyed.
    m_click.Attach(*this, "ButtonClickAudio", [this] { PlayClick(); });
}

void ButtonClickAudio::PlayClick() const {
    const MyAudioManager* catalogue = MyAudioManager::Instance();
    AudioManager* manager = AudioManager::Instance();
    // Either object may be absent from a scene, in which case the click stays silent and only
    // warns.
    if (!catalogue || !manager) {
        engine::Log::Warning("ButtonClickAudio on '" + name() + "': no audio manager or clip catalogue in the scene");
        return;
    }
    switch (m_type) {
        case Type::Positive:
            manager->PlaySFX(&catalogue->Audio_ButtonClickPositive, false);
            break;
        case Type::Negative:
            manager->PlaySFX(&catalogue->Audio_ButtonClickNegative, false);
            break;
        case Type::Custom:
            manager->PlaySFX(&catalogue->Audio_Revive01, false);
            break;
    }
}

}  // namespace tromble
