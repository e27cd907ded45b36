#pragma once
/// The walking figure of a level: it stands on one foot (the pivot leg) and its body swings
/// around that foot; every step makes the other foot the pivot. Quick steps speed the swing
/// up, a swipe dashes, moving ground carries it, and every death goes through `Die`.
#include "engine/content/EnumTraits.h"
#include "game/core/SingletonBehaviour.h"

namespace tromble {

class PlayerCharacter : public SingletonBehaviour<PlayerCharacter> {
public:
    enum class DeathCause { NotOnGround = 0, Burnt = 1, Squished = 2, Cut = 3, Drown = 4, Hit = 5 };

    PlayerCharacter() { m_dontDestroyOnLoad = false; }

    /// Level start: builds the chosen character's model under the player object, finds its
    /// legs, colliders and voice, sets the base swing speed and saves the first revive point.
    void Initialize();
    /// The run was started by a press: the initial foot placement and the base swing speed.
    void OnGameStart();
    /// Back to the last revive point, upright; the state becomes WaitingForStart.
    void Revive();
    /// The only way to kill the figure; a run already failed or ended is not failed again.
    void Die(DeathCause cause);

    static void Reflect(engine::TypeBuilder<PlayerCharacter>& type);
};

}  // namespace tromble

TROMBLE_ENUM(tromble::PlayerCharacter::DeathCause, {"NotOnGround", 0}, {"Burnt", 1}, {"Squished", 2}, {"Cut", 3},
             {"Drown", 4}, {"Hit", 5});
