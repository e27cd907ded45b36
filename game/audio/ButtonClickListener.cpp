/*
 * Ties a callback to a button's click event through one subscription held by the listener.
 */
#include "game/audio/ButtonClickListener.h"

#include "engine/core/Log.h"

namespace tromble {

void ButtonClickListener::Attach(engine::Component& owner, const char* what, std::function<void()> onClick) {
    // Drops the earlier subscription first, even if no Button is then found.
    Detach();
    engine::Button* button = owner.GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error(std::string(what) + " on '" + owner.name() + "': the object has no Button");
        return;
    }
    m_subscription = button->onClick.Subscribe(std::move(onClick));
}

}  // namespace tromble
