#pragma once
/// The concrete mixer: once activated it turns to face the player and sprays a deadly stream in
/// a fixed cycle of 10.3 s, repeated until it is killed:
/// - 5 s mixing (the mixing clip; the drum follows the player);
/// - 0.3 s wind-up (the spraying clip and the visible stream start; nothing kills yet);
/// - 3 s deadly spray: every 0.05 s a sphere of radius 0.5 is cast up to 50 units along
///   `m_raycastTransform`'s forward axis against `m_LayerMask`; a solid hit on the player during
///   the run kills it with `m_causeOfDeath`, and every solid hit cuts the visible stream there
///   (trigger-only colliders are passed through);
/// - 1 s tail (clip and stream stopped, no kill; the stream is still cut);
/// - 1 s rest.
/// While following, the drum's rotation moves towards the horizontal direction to the player
/// by a factor of frame time x 80 a frame (facing it almost at once).
/// `Kill` ends it for good: routines and stream stop, the death clip plays.
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/core/Layers.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/DeathCause.h"

namespace tromble {

class ConcreteMixerBoss : public engine::Component {
public:
    static constexpr float MixingSeconds = 5.0f;
    static constexpr float WindUpSeconds = 0.3f;
    static constexpr float DeadlySeconds = 3.0f;
    static constexpr float TailSeconds = 1.0f;
    static constexpr float RestSeconds = 1.0f;
    static constexpr float CastInterval = 0.05f;
    static constexpr float StreamRadius = 0.5f;
    static constexpr float StreamLength = 50.0f;
    /// Turn factor per second of frame time.
    static constexpr float TurnRate = 80.0f;

    engine::Ref<engine::Animation> m_animation;
    std::shared_ptr<engine::AnimationClip> m_mixingClip;
    std::shared_ptr<engine::AnimationClip> m_shootingClip;
    std::shared_ptr<engine::AnimationClip> m_deathClip;
    /// The visible stream.
    engine::Ref<engine::ParticleSystem> m_streamParticleSystem;
    /// Origin and direction (forward axis) of the deadly stream.
    engine::Ref<engine::Transform> m_raycastTransform;
    engine::LayerMask m_LayerMask;
    DeathCause m_causeOfDeath = DeathCause::NotOnGround;
    bool m_isActivated = false;
    bool m_followPlayer = false;
    bool m_canShoot = false;
    bool m_isDeadly = false;

    void Update() override;

    /// Starts the spray cycle.
    void Activate();
    /// Stops the mixer for good and plays its death clip.
    void Kill();

    static void Reflect(engine::TypeBuilder<ConcreteMixerBoss>& type);

private:
    engine::Routine Mixing();
    engine::Routine ShootingRaycast();
    void CastStream();
    void TurnTowardsPlayer();
    /// Stops the clip player and plays `clip` on it from the start.
    void PlayOnly(const std::shared_ptr<engine::AnimationClip>& clip);
    void StopClipAndStream();
};

}  // namespace tromble
