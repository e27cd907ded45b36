/*
 * Counts laps through one flag on the car, which the midpoint line sets and the goal line spends.
 * A second collider of the same car crossing the goal therefore finds the flag cleared and adds no
 * further lap.
 */
#include "game/racing/race/RacingGoalTrigger.h"

#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/level/LevelRun.h"
#include "game/racing/Car.h"

namespace tromble {

void RacingGoalTrigger::Reflect(engine::TypeBuilder<RacingGoalTrigger>& type) {
    type.Field("m_type", &RacingGoalTrigger::m_type);
}
TROMBLE_COMPONENT(RacingGoalTrigger);

void RacingGoalTrigger::OnTriggerEnter(engine::Collider& other) {
    const bool player = LevelRun::IsPlayer(other);
    if (!player && !other.CompareTag(AICarTag)) return;
    Car* car = Car::FindOn(other.gameObject());
    if (!car) return;
    if (m_type == Type::Midpoint) {
        car->SetMidpoint(true);
        return;
    }
    if (!car->MidpointAchieved) return;
    car->AddLap();
    car->SetMidpoint(false);
    if (!player) return;
    // The manager keeps a lap count of its own beside the car's, and only the player's laps reach
    // it.
    if (GameManager* manager = GameManager::Instance()) manager->AddLap();
}

}  // namespace tromble
