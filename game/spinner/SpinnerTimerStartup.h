#pragma once
/// Placed in the start-up scene: computes the free-spin timer's remaining time once per app run,
/// from the saved value and the time the app was away (SpinnerTimer::InitializeTime).
/// Content: {"type": "SpinnerTimerStartup"}, on an object after the TimeManager's.
#include "engine/content/TypeRegistry.h"

namespace tromble {

class SpinnerTimerStartup : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
    void Start() override;

    static void Reflect(engine::TypeBuilder<SpinnerTimerStartup>& type);
};

}  // namespace tromble
