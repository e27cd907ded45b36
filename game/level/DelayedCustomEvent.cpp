/*
 * Puts a pause between a level event and its consequences: two Activate calls one second apart
 * fire the list twice, one second apart.
 */
#include "game/level/DelayedCustomEvent.h"

namespace tromble {

void DelayedCustomEvent::Reflect(engine::TypeBuilder<DelayedCustomEvent>& type) {
    type.Field("m_delayBeforeEvent", &DelayedCustomEvent::m_delayBeforeEvent)
        .Field("m_customEventOnCarry", &DelayedCustomEvent::m_customEventOnCarry);
    type.Operation("Activate", &DelayedCustomEvent::Activate);
}
TROMBLE_COMPONENT(DelayedCustomEvent);

engine::Routine DelayedCustomEvent::DelayRoutine() {
    co_await engine::WaitForSeconds(m_delayBeforeEvent);
    m_customEventOnCarry.Invoke();
}

}  // namespace tromble
