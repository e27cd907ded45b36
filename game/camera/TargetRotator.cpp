/*
 * While active, and with both a target and a player present, recomputes the look rotation each
 * frame and blends its object's rotation towards it.
 */
#include "game/camera/TargetRotator.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/player/PlayerCharacter.h"

namespace tromble {

void TargetRotator::Reflect(engine::TypeBuilder<TargetRotator>& type) {
    type.Operation("SetActive", &TargetRotator::SetActive);
}
TROMBLE_COMPONENT(TargetRotator);

void TargetRotator::Update() {
    const engine::Transform* target = m_target.Get();
    const PlayerCharacter* player = PlayerCharacter::Instance();
    if (!m_active || !target || !player) return;
    // The direction starts at the player, so this object's own position has no effect on it. At
    // speed 3 a smoothed frame of 0.02 s covers 0.06 of the remaining turn.
    m_targetRotation = engine::LookRotation(target->position() - player->transform().position());
    transform().SetRotation(
        engine::Lerp(transform().rotation(), m_targetRotation, engine::Time::SmoothDeltaTime() * m_rotateSpeed));
}

}  // namespace tromble
