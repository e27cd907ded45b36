/*
 * Binds each clip and particle reference of a character model to the field name its authored
 * content uses, so that the struct can be filled from that content; it holds no other logic.
 */
#include "game/player/CharacterAnimations.h"

#include "engine/render/ParticleSystem.h"

namespace tromble {

void CharacterAnimations::Reflect(engine::FieldList<CharacterAnimations>& fields) {
    fields.Field("Idle", &CharacterAnimations::Idle)
        .Field("WalkLeft", &CharacterAnimations::WalkLeft)
        .Field("WalkRight", &CharacterAnimations::WalkRight)
        .Field("HopStill", &CharacterAnimations::HopStill)
        .Field("HopWalk", &CharacterAnimations::HopWalk)
        .Field("DieByBurningParticle", &CharacterAnimations::DieByBurningParticle)
        .Field("DieByCutParticle", &CharacterAnimations::DieByCutParticle);
}

}  // namespace tromble
