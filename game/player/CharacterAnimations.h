#pragma once
/// The clips and death particles of a character model, authored with the model.
#include <memory>

#include "engine/anim/AnimContent.h"
#include "engine/anim/AnimationClip.h"
#include "engine/content/FieldCodec.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace tromble {

struct CharacterAnimations {
    /// Body clips, played by their names on the body player.
    std::shared_ptr<engine::AnimationClip> Idle;
    std::shared_ptr<engine::AnimationClip> WalkLeft;
    std::shared_ptr<engine::AnimationClip> WalkRight;
    /// Hop clips, played by their names on the hop player.
    std::shared_ptr<engine::AnimationClip> HopStill;
    std::shared_ptr<engine::AnimationClip> HopWalk;
    engine::Ref<engine::ParticleSystem> DieByBurningParticle;
    engine::Ref<engine::ParticleSystem> DieByCutParticle;

    static void Reflect(engine::FieldList<CharacterAnimations>& fields);
};

}  // namespace tromble
