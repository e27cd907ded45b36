#pragma once
/// The sounds and particles that attackers and rollers share at their clips' events.
#include "engine/core/Math.h"

namespace engine {
class ParticleSystem;
}

namespace tromble {

class AttackEffects {
public:
    /// The strike: the catalogue's `Audio_RollerPreAttack` at `position`, then `particle` (if any)
    /// plays.
    static void PlayAttack(const engine::Vec3& position, engine::ParticleSystem* particle);
};

}  // namespace tromble
