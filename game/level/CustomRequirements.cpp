/*
 * Answers whether a trigger may go off now, from what the player carries and the time since the
 * last pass. Update feeds the timer that CanTrigger tests and resets.
 */
#include "game/level/CustomRequirements.h"

#include "engine/core/Time.h"
#include "game/level/LevelRun.h"
#include "game/player/PlayerCharacter.h"

namespace tromble {

void CustomRequirements::Reflect(engine::TypeBuilder<CustomRequirements>& type) {
    type.Field("m_useMinimumTime", &CustomRequirements::m_useMinimumTime)
        .Field("m_minimumTimeBetween", &CustomRequirements::m_minimumTimeBetween)
        .Field("m_onlyTriggerableByCarryObject", &CustomRequirements::m_onlyTriggerableByCarryObject);
}
TROMBLE_COMPONENT(CustomRequirements);

void CustomRequirements::Update() { m_timer += engine::Time::DeltaTime(); }

bool CustomRequirements::CanTrigger(const engine::GameObject& /*object*/) {
    if (m_onlyTriggerableByCarryObject) {
        const PlayerCharacter* player = LevelRun::Player();
        const engine::Component* carried = player && player->IsCarryingObject ? player->CarryObject.Get() : nullptr;
        // Compares the objects, not the components, because the carried component is a different
        // one on the same object.
        if (!carried || &carried->gameObject() != &gameObject()) return false;
    }
    if (!m_useMinimumTime) return true;
    // A refusal leaves the timer running: with a minimum of 2 s and a pass at 10 s, a try at 11 s
    // fails and one at 12 s passes.
    if (m_timer < m_minimumTimeBetween) return false;
    m_timer = 0.0f;
    return true;
}

}  // namespace tromble
