/*
 * Defers a callback by a delay.
 */
#include "game/core/CoroutineExtensions.h"

namespace tromble {

engine::Routine CoroutineExtensions::DelayAction(std::function<void()> action, float delay) {
    co_await engine::WaitForSeconds(delay);
    // Calling an empty std::function would throw, so one is skipped.
    if (action) action();
}

}  // namespace tromble
