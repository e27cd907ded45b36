/*
 * Looks the player up once at start and then, while active, turns its object towards that
 * transform in LateUpdate, so the turn uses the positions left by the frame's updates.
 */
#include "game/camera/LookAtPlayer.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/player/PlayerCharacter.h"

namespace tromble {

void LookAtPlayer::Reflect(engine::TypeBuilder<LookAtPlayer>& type) {
    type.Field("m_speed", &LookAtPlayer::m_speed).Field("m_offset", &LookAtPlayer::m_offset);
    type.Operation("SetActive", &LookAtPlayer::SetActive);
}
TROMBLE_COMPONENT(LookAtPlayer);

void LookAtPlayer::Start() {
    if (PlayerCharacter* player = PlayerCharacter::Instance())
        m_target = engine::Ref<engine::Transform>(&player->transform());
}

void LookAtPlayer::LateUpdate() {
    const engine::Transform* target = m_target.Get();
    if (!m_active || !target) return;
    const engine::Quat look = engine::LookRotation(target->position() + m_offset - transform().position());
    // An m_speed of 0.05 blends 0.05 per frame at time scale 1, 0.5 at time scale 10, and nothing
    // at time scale 0.
    transform().SetRotation(engine::Lerp(transform().rotation(), look, m_speed * engine::Time::TimeScale()));
}

}  // namespace tromble
