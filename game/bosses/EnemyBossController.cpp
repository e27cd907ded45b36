/*
 * Turns named operations, callable from content through reflection, into triggers on the boss's
 * animator. The animator reference is resolved on each call, and the controller keeps no record of
 * which state the boss is in.
 */
#include "game/bosses/EnemyBossController.h"

namespace tromble {

void EnemyBossController::Reflect(engine::TypeBuilder<EnemyBossController>& type) {
    type.Field("m_animator", &EnemyBossController::m_animator);
    type.Operation("Idle", &EnemyBossController::Idle)
        .Operation("Walk", &EnemyBossController::Walk)
        .Operation("Attack", &EnemyBossController::Attack)
        .Operation("Shake", &EnemyBossController::Shake)
        .Operation("Squish", &EnemyBossController::Squish);
}
TROMBLE_COMPONENT(EnemyBossController);

void EnemyBossController::SetTrigger(const char* trigger) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(trigger);
}

}  // namespace tromble
