#include "game/audio/ButtonClickListener.h"

#include "engine/core/Log.h"

namespace tromble {

void ButtonClickListener::Attach(engine::Component& owner, const char* what, std::function<void()> onClick) {
    Detach();
    engine::Button* button = owner.GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error(std::string(what) + " on '" + owner.name() + "': the object has no Button");
        return;
    }
    m_button = button;
    m_listener = button->onClick.AddListener(std::move(onClick));
}

void ButtonClickListener::Detach() {
    if (engine::Button* button = m_button.Get()) button->onClick.RemoveListener(m_listener);
    m_button.Reset();
    m_listener = 0;
}

}  // namespace tromble
