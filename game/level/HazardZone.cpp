/*
 * Maps the three trigger callbacks onto one flag on the player.
 */
#include "game/level/HazardZone.h"

#include "engine/physics/Collider.h"
#include "game/level/LevelRun.h"
#include "game/player/PlayerCharacter.h"

namespace tromble {

TROMBLE_COMPONENT(HazardZone);

void HazardZone::Mark(const engine::Collider& other, bool inZone) {
    if (!LevelRun::IsPlayer(other)) return;
    if (PlayerCharacter* player = LevelRun::Player()) player->IsInHazardZone = inZone;
}

void HazardZone::OnTriggerEnter(engine::Collider& other) { Mark(other, true); }

// Repeating the mark restores the flag if something else cleared it, such as leaving an
// overlapping zone, while the player is still inside.
void HazardZone::OnTriggerStay(engine::Collider& other) { Mark(other, true); }

void HazardZone::OnTriggerExit(engine::Collider& other) { Mark(other, false); }

}  // namespace tromble
