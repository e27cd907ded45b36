/*
 * Hands the start-up calculation to SpinnerTimer's static method, so no timer component has to
 * exist yet.
 */
#include "game/spinner/SpinnerTimerStartup.h"

#include "game/spinner/SpinnerTimer.h"

namespace tromble {

void SpinnerTimerStartup::Reflect(engine::TypeBuilder<SpinnerTimerStartup>&) {}
TROMBLE_COMPONENT(SpinnerTimerStartup);

void SpinnerTimerStartup::Start() { SpinnerTimer::InitializeTime(); }

}  // namespace tromble
