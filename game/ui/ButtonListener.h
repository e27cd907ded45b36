#pragma once
/// Binds a component's operation to the click of the Button on the same object.
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace tromble {

/// Calls `action` on `owner` at each click of the Button on `owner`'s object, while the returned
/// subscription lives: keep it as a member of `owner`, so the listener ends with it. Logs an
/// error (and returns an empty subscription) when the object has no Button.
template <class T>
[[nodiscard]] engine::Subscription ListenToButton(T& owner, void (T::*action)()) {
    engine::Button* button = owner.template GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("'" + owner.name() + "' has no Button to listen to");
        return {};
    }
    return button->onClick.Subscribe([&owner, action] { (owner.*action)(); });
}

}  // namespace tromble
