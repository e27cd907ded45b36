#pragma once
/// The kill of a thrown object's first solid contact: a thrown object disarms its deadly
/// component when it first hits something, and the contact that disarms it must still kill when
/// it is the player (the solid contact may be reported before the deadly volume's entry).
namespace engine {
struct Collision;
}

namespace tromble {

class DeathObject;

class HazardContact {
public:
    /// Kills through `deadly` when it is armed and `collision` is with the player.
    static void KillIfPlayer(DeathObject* deadly, const engine::Collision& collision);
};

}  // namespace tromble
