#pragma once
/// Plays its object's particle effect at start and destroys the object once the effect has
/// stopped playing. Detached collect bursts get it so they clean up after themselves.
#include "engine/content/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"

namespace tromble {

class DestroyObjectAfterParticleFinish : public engine::Component {
public:
    /// Runtime: the particle effect on this object.
    engine::Ref<engine::ParticleSystem> ps;

    void Start() override;
    void Update() override;
};

}  // namespace tromble
