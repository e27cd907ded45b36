#pragma once
/// A stationary attacker (a knife, a hammer, a cleaver): it plays its attack clip at a fixed
/// interval, and at the clip's hit event it kills the walking figure standing within
/// `m_deathRadius` (inclusive) of any of its strike points.
///
/// Rules:
/// - The first attack starts `m_attackInterval` + `m_delayBeforeFirstAttack` after the component
///   starts; each later one `m_attackInterval` after the previous attack clip has finished.
/// - The clip's events reach it through the `GenericAnimationProxy` in its children: the first
///   action is the strike test, the second the wind-up sound, the third the strike sound and
///   particle.
/// - A strike kills only while the run is `Ingame`: a figure waiting for its first tap (also
///   after a revive next to the blade) is never struck.
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/player/DeathCause.h"

namespace engine {
class ParticleSystem;
}

namespace tromble {

class GenericAnimationProxy;

class EnemySimpleAttack : public engine::Component {
public:
    /// Seconds of the cross-fades to the idle and attack clips.
    static constexpr float kClipFade = 0.2f;

    engine::Ref<engine::Transform> m_deathPoint;
    std::vector<engine::Ref<engine::Transform>> m_extraDeathPoints;
    float m_deathRadius = 1.0f;
    float m_attackInterval = 0.0f;
    float m_delayBeforeFirstAttack = 0.0f;
    engine::Ref<engine::Animation> m_animator;
    std::shared_ptr<engine::AnimationClip> m_clipIdle;
    std::shared_ptr<engine::AnimationClip> m_clipAttack;
    DeathCause m_deathCause = DeathCause::NotOnGround;
    engine::Ref<engine::ParticleSystem> m_attackParticle;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    /// The strike test of the attack clip's hit event.
    void CheckDeath();
    /// The wind-up: `Audio_HammerPreAttack`, attached to the attacker.
    void PreAttackSound();
    /// The strike: `Audio_RollerPreAttack` at the attacker, then `m_attackParticle`.
    void AttackSound();

    static void Reflect(engine::TypeBuilder<EnemySimpleAttack>& type);

private:
    engine::Routine Sequence();
    void CrossFade(const std::shared_ptr<engine::AnimationClip>& clip);
    /// Kills the figure when it stands within the radius of `point`.
    void Strike(const engine::Transform* point);

    engine::Ref<GenericAnimationProxy> m_animProxy;
    engine::Subscription m_onStrike;
    engine::Subscription m_onWindUp;
    engine::Subscription m_onAttack;
};

}  // namespace tromble
