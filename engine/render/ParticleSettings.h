#pragma once
/// The plain records of particle systems: a live particle, emission bursts and rate, the
/// emitter's shape, and the enums content names.
#include <vector>

#include "engine/content/FieldCodec.h"
#include "engine/core/Color.h"

namespace engine {

/// Where live particles are kept: Local particles move with the emitter's object; World
/// particles stay where they were emitted when the emitter moves.
enum class ParticleSimulationSpace { Local, World };
/// What happens to the emitter's object once the system has stopped and its last particle died.
enum class ParticleStopAction { None, Disable, Destroy };
enum class ParticleShapeType { Sphere, Cone, Box };

/// One live particle as read and written through ParticleSystem::GetParticles/SetParticles.
struct Particle {
    Vec3 position{0.0f};             ///< world space
    Vec3 velocity{0.0f};             ///< world units per second, world space
    float remainingLifetime = 0.0f;  ///< seconds; the particle dies at 0
    float startLifetime = 0.0f;      ///< seconds it was born with
    float size = 1.0f;               ///< start size in world units (the curve over lifetime scales it)
    Color color = Colors::White;     ///< start colour (the gradient over lifetime tints it)
};

/// `count` particles at once when the system's cycle time reaches `time` (seconds), every cycle.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;

    static void Reflect(FieldList<ParticleBurst>& fields);
};

struct ParticleEmission {
    /// Particles per second while the system emits.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;

    static void Reflect(FieldList<ParticleEmission>& fields);
};

/// Where new particles start and which way they fly, in the emitter's space (+Z forward):
/// Sphere: anywhere inside `radius`, outwards from the centre. Cone: on a disc of `radius` in
/// the XY plane, flying along +Z spread up to `angle` degrees (more towards the rim). Box:
/// anywhere inside `size` (centred), flying along +Z.
struct ParticleShape {
    ParticleShapeType type = ParticleShapeType::Cone;
    float radius = 1.0f;
    float angle = 25.0f;
    Vec3 size{1.0f};

    /// A random start point and unit direction, from engine::Random.
    void Sample(Vec3& position, Vec3& direction) const;

    static void Reflect(FieldList<ParticleShape>& fields);
};

}  // namespace engine

TROMBLE_ENUM(engine::ParticleSimulationSpace, Local, World);
TROMBLE_ENUM(engine::ParticleStopAction, None, Disable, Destroy);
TROMBLE_ENUM(engine::ParticleShapeType, Sphere, Cone, Box);
