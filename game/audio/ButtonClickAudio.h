#pragma once
/// Gives a UI button its click sound: when it starts it listens to the Button on its object, and
/// each click plays, flat, the catalogue's positive click, negative click or (`Custom`) revive
/// sound.
#include "game/audio/ButtonClickListener.h"

namespace tromble {

class ButtonClickAudio : public engine::Component {
public:
    enum class Type { Positive = 0, Negative = 1, Custom = 2 };

    Type m_type = Type::Positive;

    void Start() override;
    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<ButtonClickAudio>& type);

private:
    void PlayClick() const;

    ButtonClickListener m_click;
};

}  // namespace tromble

TROMBLE_ENUM(tromble::ButtonClickAudio::Type, Positive, Negative, Custom);
