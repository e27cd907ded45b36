#pragma once
/// The burst of a breakable object (and of racing score objects): debris shown, tinted particle
/// effects started and the glass-break sound, where the effect stands.
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Color.h"
#include "engine/render/ParticleSystem.h"

namespace tromble {

class ExplosionEffect : public engine::Component {
public:
    /// Activated when the effect plays (debris).
    std::vector<engine::Ref<engine::GameObject>> m_objectsToShow;
    /// Tinted and started when the effect plays.
    std::vector<engine::Ref<engine::ParticleSystem>> m_particlesToPlay;
    /// Colour given to each of those effects' material.
    engine::Color m_tintParticles = engine::Colors::White;

    bool WantsUpdates() const override { return false; }

    /// Detaches the effect from its parent (it stays where it is), shows the debris, tints and
    /// starts the particles and plays the catalogue's `Audio_GlassBreak01` at its position.
    void Play();

    static void Reflect(engine::TypeBuilder<ExplosionEffect>& type);
};

}  // namespace tromble
