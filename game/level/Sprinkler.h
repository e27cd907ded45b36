#pragma once
/// A lawn sprinkler sweeping a deadly water jet. Every 0.1 s of scaled time while it is alive
/// it casts a sphere of radius 2.1 up to 50 units from its nozzle along the nozzle's forward
/// axis against `m_LayerMask` (trigger colliders are hit too):
/// - nothing hit: nothing changes;
/// - a trigger hit: the splash hides (the jet passes through and kills nobody);
/// - a solid hit: the player is killed if it was the player during the run; the jet is cut at
///   the hit (particles farther from the nozzle than the hit point lose their life, speed and
///   size) and the splash shows at the hit point.
/// `Stop` ends it for good: the sweep stops at once; 2.1 s later the head plays its dying clip,
/// the running sound stops and the listed objects hide.
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Layers.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/DeathCause.h"

namespace engine {
struct RaycastHit;
}

namespace tromble {

class Sprinkler : public engine::Component {
public:
    /// Seconds between two casts of the jet.
    static constexpr float CastInterval = 0.1f;
    static constexpr float JetRadius = 2.1f;
    static constexpr float JetLength = 50.0f;
    /// Seconds from `Stop` to the head's dying clip.
    static constexpr float DieDelay = 2.1f;

    /// The jet leaves its position along its forward axis.
    engine::Ref<engine::GameObject> m_nozzle1;
    /// Shown where the jet hits.
    engine::Ref<engine::GameObject> m_streamSplash;
    /// The jet.
    engine::Ref<engine::ParticleSystem> m_waterParticleSystem;
    DeathCause m_causeOfDeath = DeathCause::NotOnGround;
    /// Cleared when the sprinkler is stopped (runtime).
    bool isAlive = true;
    /// The sweeping motion.
    engine::Ref<engine::Animation> m_sprinklerAnimation;
    /// The head.
    engine::Ref<engine::Animation> m_sprinklerHeadAnimation;
    /// Played on the head when stopped.
    std::shared_ptr<engine::AnimationClip> m_sprinklerHeadAnimationClipDie;
    /// Running sound; stopped when stopped.
    engine::Ref<engine::AudioSource> m_sprinklerAudioSource;
    std::vector<engine::Ref<engine::GameObject>> m_objectsToHideOnStop;
    /// Layers the jet can hit.
    engine::LayerMask m_LayerMask;

    void Start() override;
    bool WantsUpdates() const override { return false; }

    /// Stops the sprinkler for good.
    void Stop();

    static void Reflect(engine::TypeBuilder<Sprinkler>& type);

private:
    engine::Routine JetRoutine();
    engine::Routine DieRoutine();
    void CastJet();
    void CutJet(const engine::Vec3& nozzle, const engine::RaycastHit& hit);
};

}  // namespace tromble
