#pragma once
/// Small routines that any component can start.
#include <functional>

#include "engine/core/Routine.h"

namespace tromble {

class CoroutineExtensions {
public:
    /// Waits `delay` seconds of scaled time, then calls `action`.
    static engine::Routine DelayAction(std::function<void()> action, float delay);
};

}  // namespace tromble
