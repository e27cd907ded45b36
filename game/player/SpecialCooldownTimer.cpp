/*
 * Switches the referenced content object off once at start and exposes that reference to content
 * under its field name.
 */
#include "game/player/SpecialCooldownTimer.h"

namespace tromble {

void SpecialCooldownTimer::Start() {
    if (engine::GameObject* content = m_content.Get()) content->SetActive(false);
}

void SpecialCooldownTimer::Reflect(engine::TypeBuilder<SpecialCooldownTimer>& type) {
    type.Field("m_content", &SpecialCooldownTimer::m_content);
}
TROMBLE_COMPONENT(SpecialCooldownTimer);

}  // namespace tromble
