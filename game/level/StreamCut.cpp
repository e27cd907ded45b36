/*
 * Ends a particle stream at a given distance by editing a local copy of its particles and writing
 * it back.
 */
#include "game/level/StreamCut.h"

#include <vector>

#include "engine/render/ParticleSystem.h"

namespace tromble {

void StreamCut::Beyond(engine::ParticleSystem& stream, const engine::Vec3& origin, float reach) {
    std::vector<engine::Particle> particles = stream.GetParticles();
    for (engine::Particle& particle : particles) {
        // A particle exactly at `reach` is kept. `origin` must be in the same coordinate space as
        // the particle positions.
        if (glm::distance(origin, particle.position) <= reach) continue;
        particle.remainingLifetime = 0.0f;
        particle.velocity = engine::Vec3(0.0f);
        particle.size = 0.0f;
    }
    stream.SetParticles(particles);
}

}  // namespace tromble
