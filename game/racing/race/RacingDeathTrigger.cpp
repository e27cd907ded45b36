/*
 * Calls Revive on the player's car when a player collider enters; other colliders or a missing car
 * change nothing.
 */
#include "game/racing/race/RacingDeathTrigger.h"

#include "engine/physics/Collider.h"
#include "game/level/LevelRun.h"
#include "game/racing/PlayerCar.h"

namespace tromble {

TROMBLE_COMPONENT(RacingDeathTrigger);

void RacingDeathTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!LevelRun::IsPlayer(other)) return;
    if (PlayerCar* car = PlayerCar::Instance()) car->Revive();
}

}  // namespace tromble
