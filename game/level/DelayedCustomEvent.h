#pragma once
/// Fires a custom event list a while after it is asked to; each call starts its own wait.
#include "engine/content/EventList.h"
#include "engine/core/Routine.h"

namespace tromble {

class DelayedCustomEvent : public engine::Component {
public:
    /// Seconds (scaled) between `Activate()` and the events.
    float m_delayBeforeEvent = 0.0f;
    engine::EventList m_customEventOnCarry;

    bool WantsUpdates() const override { return false; }
    void Activate() { StartCoroutine(DelayRoutine()); }

    static void Reflect(engine::TypeBuilder<DelayedCustomEvent>& type);

private:
    engine::Routine DelayRoutine();
};

}  // namespace tromble
