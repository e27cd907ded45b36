/*
 * Lists the particle records' fields for content and picks random start points and directions for
 * new particles. Sample works in the emitter's own space and leaves speed and any move to world
 * space to its caller.
 */
#include "engine/render/ParticleSettings.h"

#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.283185307179586f;

Vec3 RandomInUnitSphere() {
    for (;;) {
        const Vec3 p(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        // Points in the cube but outside the sphere are drawn again, which keeps the density even.
        // The sphere fills about 52% of the cube, so a point takes about two tries on average.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace

void ParticleBurst::Reflect(FieldList<ParticleBurst>& fields) {
    fields.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ParticleEmission::Reflect(FieldList<ParticleEmission>& fields) {
    fields.Field("rateOverTime", &ParticleEmission::rateOverTime).Field("bursts", &ParticleEmission::bursts);
}

void ParticleShape::Reflect(FieldList<ParticleShape>& fields) {
    fields.Field("type", &ParticleShape::type)
        .Field("radius", &ParticleShape::radius)
        .Field("angle", &ParticleShape::angle)
        .Field("size", &ParticleShape::size);
}

void ParticleShape::Sample(Vec3& position, Vec3& direction) const {
    switch (type) {
        case ParticleShapeType::Sphere: {
            const Vec3 p = RandomInUnitSphere();
            const float length = glm::length(p);
            // Close to the centre the length is too small to divide by reliably, so a fixed
            // direction stands in.
            direction = length > 1e-4f ? p / length : Vectors::Forward;
            position = p * radius;
            return;
        }
        case ParticleShapeType::Cone: {
            const float rim = std::sqrt(Random::Value());  // uniform over the disc's area
            const float around = Random::Range(0.0f, kTwoPi);
            const Vec2 onDisc(std::cos(around), std::sin(around));
            // The tilt grows with the distance from the centre: with angle 25, a particle halfway
            // to the rim leans 12.5 degrees. Sine and cosine of the same tilt keep the direction
            // at unit length.
            const float tilt = angle * kDeg2Rad * rim;
            position = Vec3(onDisc * (rim * radius), 0.0f);
            direction = Vec3(onDisc * std::sin(tilt), std::cos(tilt));
            return;
        }
        case ParticleShapeType::Box:
            position = Vec3(Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)) * size;
            direction = Vectors::Forward;
            return;
    }
}

}  // namespace engine
