/*
 * Emits particles over timed cycles, ages and moves them, and hands them to a camera pass as one
 * billboard set. Simulate drives a step: Age moves and removes the live particles, then Advance
 * spends the time on the start delay and the cycles, calling FireBursts and Emit. Particles are
 * stored in the simulation space, so reading, writing and drawing convert at the edges. Playing,
 * emitting and played are separate flags because emission, the system's life and the pending stop
 * action end at different moments.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/RenderContent.h"
#include "engine/render/RenderResources.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

constexpr Vec3 kGravity{0.0f, -9.81f, 0.0f};
// A cycle shorter than this would make the cycle loop below spin; content asking for less
// gets this.
constexpr float kShortestCycle = 1e-3f;

}  // namespace

TROMBLE_COMPONENT(ParticleSystem);

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& type) {
    type.Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("emission", &ParticleSystem::emission)
        .Field("shape", &ParticleSystem::shape)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Field("stopAction", &ParticleSystem::stopAction)
        .Field("material", &ParticleSystem::material)
        .Field("additive", &ParticleSystem::additive);
    // A member pointer carries no default arguments, so these operations name the wrappers that
    // pass true.
    type.Operation("Play", &ParticleSystem::PlayAll)
        .Operation("Stop", &ParticleSystem::StopAll)
        .Operation("Clear", &ParticleSystem::ClearAll);
}

// ---------------------------------------------------------------- control

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.StopSelf(); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.m_particles.clear(); });
}

void ParticleSystem::PlaySelf() {
    // Tests emission rather than playing, so a one-shot whose cycle is over can start again while
    // its last particles are still alive.
    if (m_emitting) return;
    m_playing = m_emitting = m_played = true;
    m_delayLeft = std::max(startDelay, 0.0f);
    m_cycleTime = 0.0f;
    m_rateCarry = 0.0;
}

// Leaves m_played set, so the stop action still comes due once the remaining particles have died.
void ParticleSystem::StopSelf() { m_playing = m_emitting = false; }

void ParticleSystem::OnEnable() {
    RenderSystem& system = RenderSystem::Current();
    system.Add(*this);
    system.AddDrawable(*this, *this);
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    StopSelf();
    m_particles.clear();
    // Dropping both flags keeps a stop action from an earlier play from running after the object
    // is enabled again.
    m_played = m_stopActionDue = false;
    if (RenderSystem* system = RenderSystem::FindCurrent()) {
        system->Remove(*this);
        system->RemoveDrawable(*this);
    }
}

// ---------------------------------------------------------------- simulation

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime <= 0.0f) return;
    // Ageing comes before emission, so particles born in this step keep their full lifetime and
    // start position until the next one.
    Age(deltaTime);
    if (m_emitting) Advance(deltaTime);
    // Emission of a one-shot ends by itself in Advance, and this ends its playing once no particle
    // is left. It must precede the check below, because IsAlive reads m_playing; otherwise the
    // stop action would come a step late.
    if (m_playing && !m_emitting && m_particles.empty()) m_playing = false;
    if (m_played && !IsAlive()) {
        m_played = false;
        m_stopActionDue = stopAction != ParticleStopAction::None;
    }
}

void ParticleSystem::Age(float deltaTime) {
    Vec3 gravity = kGravity * gravityModifier * deltaTime;
    // Local velocities are in the emitter's axes, so gravity is turned into them to keep pulling
    // down in the world when the emitter is rotated.
    if (simulationSpace == ParticleSimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
    for (Particle& particle : m_particles) {
        particle.remainingLifetime -= deltaTime;
        // Velocity changes before position, so the move uses the new speed: from rest with
        // modifier 1 and a 0.1 s step, the speed becomes 0.981 downwards and the particle falls
        // 0.0981.
        particle.velocity += gravity;
        particle.position += particle.velocity * deltaTime;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0.0f; });
}

void ParticleSystem::Advance(float deltaTime) {
    // The delay takes its share of the step first and the rest emits at once: 0.05 s of delay in a
    // 0.1 s step leaves 0.05 s of emission.
    const float used = std::min(m_delayLeft, deltaTime);
    m_delayLeft -= used;
    float remaining = deltaTime - used;
    const float cycle = std::max(duration, kShortestCycle);
    while (remaining > 0.0f && m_emitting) {
        // A step stops at the end of the cycle, so a long frame is split: with a 1 s cycle at 0.9,
        // a 0.25 s frame runs 0.1 s to the end, then 0.15 s of the next cycle if looping.
        const float step = std::min(remaining, cycle - m_cycleTime);
        const bool reachesEnd = step >= cycle - m_cycleTime;
        // Bursts go before the steady rate, so they get the free places first when the system is
        // nearly full.
        FireBursts(m_cycleTime, m_cycleTime + step, reachesEnd);
        m_rateCarry += double(std::max(emission.rateOverTime, 0.0f)) * step;
        // The small allowance keeps 60 frames of 1/60 s at 10 per second at exactly 10.
        const int due = int(std::floor(m_rateCarry + 1e-4));
        // The fraction waits for later steps: at 10 per second, a 0.25 s step owes 2.5, emits 2
        // and carries 0.5, and the next emits 3. The allowance can round up to slightly more than
        // was owed, hence the floor at zero.
        m_rateCarry = std::max(m_rateCarry - due, 0.0);
        Emit(due);
        m_cycleTime += step;
        remaining -= step;
        if (!reachesEnd) continue;
        if (looping) {
            m_cycleTime = 0.0f;
        } else {
            m_emitting = false;
        }
    }
}

void ParticleSystem::FireBursts(float from, float to, bool includeEnd) {
    for (const ParticleBurst& burst : emission.bursts) {
        // The end of a window is left out, so a burst on the border between two steps fires only
        // in the later one. The last step of a cycle includes its end, so a burst timed exactly at
        // the duration still fires; one timed after it does not.
        if (burst.time >= from && (burst.time < to || (includeEnd && burst.time <= to))) Emit(burst.count);
    }
}

void ParticleSystem::Emit(int count) {
    // If maxParticles was lowered below the live count, room is negative and the loop does not
    // run: a limit of 100 with 120 alive gives -20. The extra particles are not removed here.
    const int room = std::max(maxParticles, 0) - particleCount();
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        Vec3 position, direction;
        shape.Sample(position, direction);
        if (simulationSpace == ParticleSimulationSpace::World) {
            position = transform().TransformPoint(position);
            direction = transform().TransformDirection(direction);
        }
        m_particles.push_back({position, direction * startSpeed, startLifetime, startLifetime, startSize, startColor});
    }
}

// Reads and clears the flag together, so one finished play yields a single true.
bool ParticleSystem::TakeStopAction() { return std::exchange(m_stopActionDue, false); }

void ParticleSystem::ApplyStopAction() {
    if (stopAction == ParticleStopAction::Disable) gameObject().SetActive(false);
    if (stopAction == ParticleStopAction::Destroy) World::Get().Destroy(&gameObject());
}

// ---------------------------------------------------------------- reading and writing

Vec3 ParticleSystem::ToWorldPoint(const Vec3& point) const {
    return simulationSpace == ParticleSimulationSpace::Local ? transform().TransformPoint(point) : point;
}

Vec3 ParticleSystem::ToWorldDirection(const Vec3& direction) const {
    return simulationSpace == ParticleSimulationSpace::Local ? transform().TransformDirection(direction) : direction;
}

std::vector<Particle> ParticleSystem::GetParticles() const {
    std::vector<Particle> particles = m_particles;
    for (Particle& particle : particles) {
        particle.position = ToWorldPoint(particle.position);
        particle.velocity = ToWorldDirection(particle.velocity);
    }
    return particles;
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles) {
    // Particles past the limit are dropped from the end of the list; a negative limit counts as
    // zero and keeps none.
    const std::size_t kept = std::min(particles.size(), std::size_t(std::max(maxParticles, 0)));
    m_particles.assign(particles.begin(), particles.begin() + std::ptrdiff_t(kept));
    if (simulationSpace == ParticleSimulationSpace::World) return;
    for (Particle& particle : m_particles) {
        particle.position = transform().InverseTransformPoint(particle.position);
        particle.velocity = transform().InverseTransformDirection(particle.velocity);
    }
}

// ---------------------------------------------------------------- drawing

void ParticleSystem::Submit(RenderResources& resources, CameraPass& pass) {
    if (m_particles.empty()) return;
    BillboardSet set;
    set.texture = material.texture ? resources.Texture(material.texture) : resources.Device().BlobShadowTexture();
    set.additive = additive;
    set.billboards.reserve(m_particles.size());
    const bool sizeCurve = sizeOverLifetime.KeyCount() > 0;
    for (const Particle& particle : m_particles) {
        // The age runs from 0 at birth to 1 at death: 2 s left of 5 gives 0.6. SetParticles can
        // bring in a particle with a start lifetime of 0, which counts as fully aged instead of
        // dividing by zero.
        const float age = particle.startLifetime > 0.0f ? 1.0f - particle.remainingLifetime / particle.startLifetime
                                                        : 1.0f;
        const float size = particle.size * (sizeCurve ? sizeOverLifetime.Evaluate(age) : 1.0f);
        const Color color = particle.color * colorOverLifetime.Evaluate(age) * material.color;
        set.billboards.push_back({ToWorldPoint(particle.position), size, color, 0.0f});
    }
    pass.billboards.push_back(std::move(set));
}

}  // namespace engine
