#pragma once
/// Extra conditions a simple trigger asks before the player may set it off: that the player
/// carries this very object, and a minimum time between two passes.
///
/// Rules:
/// - With `m_onlyTriggerableByCarryObject`, the test fails unless the player carries the object
///   this component is on.
/// - With `m_useMinimumTime`, a pass restarts the timer; the timer grows by the frame time every
///   frame and starts at infinity, so the first test passes and later passes are at least
///   `m_minimumTimeBetween` seconds apart.
#include <limits>

#include "engine/content/TypeRegistry.h"

namespace tromble {

class CustomRequirements : public engine::Component {
public:
    bool m_useMinimumTime = true;
    float m_minimumTimeBetween = 0.0f;
    bool m_onlyTriggerableByCarryObject = false;
    float m_timer = std::numeric_limits<float>::infinity();

    void Start() override { m_timer = std::numeric_limits<float>::infinity(); }
    void Update() override;

    /// Whether `object` (the player entering) may set the trigger off now; a pass restarts the timer.
    bool CanTrigger(const engine::GameObject& object);

    static void Reflect(engine::TypeBuilder<CustomRequirements>& type);
};

}  // namespace tromble
