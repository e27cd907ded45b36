#pragma once
/// A click listener on the Button of a component's object, removed again when the listener
/// object is destroyed (the button may outlive the component that listens).
#include <functional>

#include "engine/ui/Button.h"

namespace tromble {

class ButtonClickListener {
public:
    ButtonClickListener() = default;
    ButtonClickListener(const ButtonClickListener&) = delete;
    ButtonClickListener& operator=(const ButtonClickListener&) = delete;
    ~ButtonClickListener() { Detach(); }

    /// Adds `onClick` to the Button on `owner`'s object. Logs an error naming the object and
    /// the owner's kind (`what`) when there is no Button.
    void Attach(engine::Component& owner, const char* what, std::function<void()> onClick);
    /// Removes the listener (nothing when none is attached or the button is gone).
    void Detach();

private:
    engine::Ref<engine::Button> m_button;
    int m_listener = 0;
};

}  // namespace tromble
