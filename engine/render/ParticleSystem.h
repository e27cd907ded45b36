#pragma once
/// A particle emitter, simulated on the CPU (headless too) and drawn as camera-facing
/// billboards.
///
/// Rules:
/// - Play starts an emission cycle of `duration` seconds after `startDelay`; a looping system
///   repeats cycles until stopped. Play while the system emits changes nothing; Play after the
///   emission ended (stopped, or a finished one-shot) starts a new cycle, keeping live particles.
/// - Stop ends the emission; live particles live out their lifetime. Clear removes them.
/// - IsPlaying is true from Play until Stop, or, for a one-shot, until its cycle has ended and
///   its last particle died. IsAlive is IsPlaying or particles left.
/// - Play, Stop and Clear reach the systems on every descendant (active or not) when
///   `withChildren` is true, the default; with false only this system.
/// - Particles advance with scaled time, after the frame's routines (the RenderSystem steps
///   them): time scale 0 freezes them. Randomness comes from engine::Random.
/// - Once a played system is no longer alive, `stopAction` runs: Disable deactivates the
///   object, Destroy destroys it.
/// - An object that is deactivated stops and clears its system; with `playOnAwake` the system
///   plays whenever it is enabled on an active object.
/// - Drawn colour: the particle's start colour x colorOverLifetime x the material colour (the
///   tint clips and game code set). Drawn size: start size x sizeOverLifetime (a curve over the
///   life fraction 0..1; an empty curve keeps the size).
#include <vector>

#include "engine/anim/AnimContent.h"
#include "engine/anim/AnimatedColor.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Drawable.h"
#include "engine/render/ParticleSettings.h"
#include "engine/render/RenderMaterial.h"

namespace engine {

class ParticleSystem : public Component, public AnimatedColor, public Drawable {
public:
    /// Seconds of one emission cycle.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    /// Seconds from Play to the first emission.
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    /// World units per second along the shape's direction.
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Colors::White;
    /// Multiplies gravity (9.81 units/s² downwards).
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    ParticleEmission emission;
    ParticleShape shape;
    Gradient colorOverLifetime;
    AnimationCurve sizeOverLifetime;
    ParticleStopAction stopAction = ParticleStopAction::None;
    /// The tint (`color`) and the particle image (`texture`; none: a soft round dot). The other
    /// material settings do not apply to particles.
    RenderMaterial material;
    /// Added onto what lies behind (glows) rather than blended over it.
    bool additive = false;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    bool IsPlaying() const { return m_playing; }
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    int particleCount() const { return static_cast<int>(m_particles.size()); }

    /// A copy of the live particles, in world space.
    std::vector<Particle> GetParticles() const;
    /// Replaces the live particles (world space; at most maxParticles are kept). Particles
    /// whose remaining lifetime is 0 or less die at the next step.
    void SetParticles(const std::vector<Particle>& particles);

    /// Advances the simulation by `deltaTime` seconds (the RenderSystem calls it each frame).
    void Simulate(float deltaTime);
    /// True once, when the stop action is due (the RenderSystem then calls ApplyStopAction).
    bool TakeStopAction();
    void ApplyStopAction();

    Color GetAnimatedColor() const override { return material.color; }
    void SetAnimatedColor(const Color& color) override { material.color = color; }

    void Submit(RenderResources& resources, CameraPass& pass) override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    static void Reflect(TypeBuilder<ParticleSystem>& type);

private:
    template <class F>
    void ForEachSystem(bool withChildren, F&& action);
    void PlaySelf();
    void StopSelf();
    void PlayAll() { Play(true); }
    void StopAll() { Stop(true); }
    void ClearAll() { Clear(true); }

    void Age(float deltaTime);
    void Advance(float deltaTime);
    void FireBursts(float from, float to, bool includeEnd);
    void Emit(int count);
    Vec3 ToWorldPoint(const Vec3& point) const;
    Vec3 ToWorldDirection(const Vec3& direction) const;

    std::vector<Particle> m_particles;  // in simulation space
    bool m_playing = false;
    bool m_emitting = false;
    bool m_played = false;  // played since the stop action last ran
    bool m_stopActionDue = false;
    float m_delayLeft = 0.0f;
    float m_cycleTime = 0.0f;
    double m_rateCarry = 0.0;  // fraction of a particle owed by the emission rate
};

}  // namespace engine
