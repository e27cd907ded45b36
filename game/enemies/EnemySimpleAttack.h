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
/// - With `m_attackRange` above 0, an attack that is due waits until the figure is within that
///   distance of the main strike point (a boss winds up only once it has caught up).
/// - An attacker riding on a walking enemy (`m_follower`, a boss that strikes beside itself)
///   attacks only while that follower chases: the follower stands still from the start of the
///   attack clip (the wind-up is the warning, and a figure that walks on gets out of reach) and
///   walks on when the clip has finished, unless a hit or its death stopped the chase meanwhile.
///   It starts an attack only while the run is `Ingame` (so no warning is used up in the
///   introduction), and a follower that is not chasing (hit, squished, beaten) neither starts an
///   attack nor strikes: an attack under way when the chase stops is dropped (its clip stopped).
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

class EnemyFollower;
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
    /// Above 0: a due attack waits for the figure within this distance of `m_deathPoint`.
    float m_attackRange = 0.0f;
    /// Optional: the walking enemy this attacker rides on.
    engine::Ref<EnemyFollower> m_follower;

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
    /// False while the follower it rides on (if any) is not chasing.
    bool FollowerChases() const;
    /// An attacker on a follower attacks only while the follower chases during the run; one with
    /// a range only while the figure is within it.
    bool MayStartAttack() const;
    void StopAttackClip();
    /// Holds the follower it rides on (if any) still, or lets it walk on while it still chases.
    void HoldFollower(bool hold);
    /// Kills the figure when it stands within the radius of `point`.
    void Strike(const engine::Transform* point);

    engine::Ref<GenericAnimationProxy> m_animProxy;
    engine::Subscription m_onStrike;
    engine::Subscription m_onWindUp;
    engine::Subscription m_onAttack;
};

}  // namespace tromble
