/*
 * Lets a solid contact kill the player while the object is armed, except during the wait for a
 * revive.
 */
#include "game/hazards/HazardContact.h"

#include "engine/physics/Collision.h"
#include "game/level/DeathObject.h"
#include "game/level/LevelRun.h"

namespace tromble {

// Call it before clearing `m_active`; afterwards the disarming contact kills nobody.
void HazardContact::KillIfPlayer(DeathObject* deadly, const engine::Collision& collision) {
    if (!deadly || !deadly->m_active || !collision.collider) return;
    if (LevelRun::IsPlayer(*collision.collider) && !LevelRun::IsState(GameState::WaitingForRevive)) deadly->Die();
}

}  // namespace tromble
