#pragma once
/// What the level objects ask about the run in progress: its state and the walking figure.
/// Both may be missing in a scene (a test scene, a menu); each answer says what it gives then.
#include <optional>

#include "game/core/GameState.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace tromble {

class PlayerCharacter;

class LevelRun {
public:
    /// Tag of every collider that stands for the player.
    static constexpr const char* PlayerTag = "Player";

    /// The game manager's state, or none when the scene has no game manager.
    static std::optional<GameState> State();
    /// True only when a game manager exists and its state is `state`.
    static bool IsState(GameState state);
    /// The walking figure, or null.
    static PlayerCharacter* Player();
    /// Whether the collider stands for the player (tagged "Player").
    static bool IsPlayer(const engine::Collider& collider);
    /// The object that stands for the player behind one of its colliders: the walking figure's
    /// object when there is one, else the collider's own object.
    static engine::GameObject& PlayerObject(engine::Collider& playerCollider);
};

}  // namespace tromble
