#pragma once
/// Binds a component's operation to the click of the Button on the same object.
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace tromble {

/// Adds a click listener to the Button on `owner`'s object that calls `action` on `owner` for
/// as long as `owner` exists. Logs an error when the object has no Button.
template <class T>
void ListenToButton(T& owner, void (T::*action)()) {
    engine::Button* button = owner.template GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("'" + owner.name() + "' has no Button to listen to");
        return;
    }
    button->onClick.AddListener([self = engine::Ref<T>(&owner), action] {
        if (T* target = self.Get()) (target->*action)();
    });
}

}  // namespace tromble
