/*
 * Hands the configured revive point to the player's car, the same car that RacingDeathTrigger
 * later tells to revive.
 */
#include "game/racing/race/TriggerSaveRevivePoint.h"

#include "engine/physics/Collider.h"
#include "game/level/LevelRun.h"
#include "game/racing/PlayerCar.h"

namespace tromble {

void TriggerSaveRevivePoint::Reflect(engine::TypeBuilder<TriggerSaveRevivePoint>& type) {
    type.Field("m_revivePoint", &TriggerSaveRevivePoint::m_revivePoint);
}
TROMBLE_COMPONENT(TriggerSaveRevivePoint);

void TriggerSaveRevivePoint::OnTriggerEnter(engine::Collider& other) {
    if (!LevelRun::IsPlayer(other)) return;
    const engine::Transform* point = m_revivePoint.Get();
    PlayerCar* car = PlayerCar::Instance();
    // With no point or no car nothing is saved, so a point saved earlier is not replaced.
    if (point && car) car->SaveRevivePoint(*point);
}

}  // namespace tromble
