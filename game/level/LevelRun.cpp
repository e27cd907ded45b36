/*
 * Looks up the game manager and player singletons afresh on every call and caches nothing, so an
 * answer holds only for the moment it is asked. IsState builds on State, and PlayerObject on
 * Player.
 */
#include "game/level/LevelRun.h"

#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerCharacter.h"

namespace tromble {

std::optional<GameState> LevelRun::State() {
    if (const GameManager* manager = GameManager::Instance()) return manager->GameState;
    return std::nullopt;
}

bool LevelRun::IsState(GameState state) {
    const std::optional<GameState> current = State();
    // The presence test comes first; with no manager, IsState is false for every state.
    return current && *current == state;
}

PlayerCharacter* LevelRun::Player() { return PlayerCharacter::Instance(); }

bool LevelRun::IsPlayer(const engine::Collider& collider) { return collider.CompareTag(PlayerTag); }

engine::GameObject& LevelRun::PlayerObject(engine::Collider& playerCollider) {
    if (PlayerCharacter* player = Player()) return player->gameObject();
    return playerCollider.gameObject();
}

}  // namespace tromble
