#pragma once
/// A click listener on the Button of a component's object, removed again when the listener
/// object is destroyed (the button may outlive the component that listens).
#include <functional>

#include "engine/ui/Button.h"

namespace tromble {

class ButtonClickListener {
public:
    /// Adds `onClick` to the Button on `owner`'s object. Logs an error naming the object and
    /// the owner's kind (`what`) when there is no Button.
    void Attach(engine::Component& owner, const char* what, std::function<void()> onClick);
    /// Removes the listener (nothing when none is attached or the button is gone).
    void Detach() { m_subscription.Reset(); }

private:
    engine::Subscription m_subscription;
};

}  // namespace tromble
