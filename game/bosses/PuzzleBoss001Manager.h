#pragma once
/// The hammer boss: the boss chases the player round a room; the player pushes a weight off its
/// ledge, the weight drops into a trigger, and the hammer strikes the floor. A boss within
/// `m_hitAreaRadius` of the hit-area centre when the hammer lands (inclusive) is squished; the
/// third hit beats it.
///
/// Rules:
/// - At level start the colliders of `m_collidersToEnableAfterWin` are disabled. While enabled
///   it listens to the weight-drop trigger (`StartHammerSequence`), the weight's collisions
///   (`OnPlayerHitWeight`: an impulse of 70 along +x), the start proxy's first action
///   (`StartChase`) and the hammer proxy's first action (`CheckBossDeath`).
/// - Hammer sequence: the boss stops and shakes, the hammer strikes and `m_hammerTrigger` fires;
///   3 s later (while hits are still needed) the weight is held and returned, the hammer lifts,
///   and a boss that was not hit walks on at its former speed; 3 s after that the weight is
///   released.
/// - A hit: the boss is squished and takes a hit; 1 s later, on the third hit, the finish
///   sequence runs; otherwise it is carried back to `m_startPos` over 1 s and walks again
///   `m_speedIncreaseOnHit` faster than before the strike.
/// - Finish sequence (once; a later finish does nothing): the goal cross-fades to its lowering
///   clip (0.5 s), the
/// colliders to enable
///   come on, the boss's death collider goes off, the win music plays, the boss mission is
///   reported; 2 s later the goal is detached. The level is completed by `FinishLevel`, which
///   the level content calls.
/// - Every frame the rope runs from its start node to its end node. Key Z activates the boss and
///   starts the boss reset (a development shortcut).
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Event.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"

namespace engine {
class Collider;
struct Collision;
}  // namespace engine

namespace tromble {

class EnemyBossController;
class EnemyFollower;
class GenericAnimationProxy;
class OnCollisionProxy;
class TriggerEvent;
class VariateAnimationSpeed;

class PuzzleBoss001Manager : public engine::Component {
public:
    static constexpr float WeightImpulse = 70.0f;
    static constexpr float StrikeSeconds = 3.0f;
    static constexpr float HitPauseSeconds = 1.0f;
    static constexpr float CarryBackSeconds = 1.0f;
    static constexpr float GoalCrossFade = 0.5f;
    static constexpr float GoalDetachDelay = 2.0f;

    engine::Ref<engine::Animation> m_hammerAnimator;
    std::shared_ptr<engine::AnimationClip> m_hammerHitClip;
    std::shared_ptr<engine::AnimationClip> m_hammerRechargeClip;
    engine::Ref<TriggerEvent> m_hammerTrigger;
    /// Its first action marks the moment the hammer lands.
    engine::Ref<GenericAnimationProxy> m_hammerAnimProxy;
    engine::Ref<engine::Transform> m_hitAreaCenter;
    float m_hitAreaRadius = 1.0f;
    engine::Ref<engine::LineRenderer> m_ropeRenderer;
    engine::Ref<engine::Transform> m_ropeStartNode;
    engine::Ref<engine::Transform> m_ropeEndNode;
    /// The weight falling into it starts the hammer sequence.
    engine::Ref<OnCollisionProxy> m_weightDropTrigger;
    /// The player walking into the weight pushes it.
    engine::Ref<OnCollisionProxy> m_weightCollision;
    engine::Ref<engine::Rigidbody> m_weightRigidbody;
    /// Its default clip returns the weight to its ledge.
    engine::Ref<engine::Animation> m_weightAnimator;
    float m_speedIncreaseOnHit = 0.1f;
    /// Where the boss is carried back to after a hit.
    engine::Ref<engine::Transform> m_startPos;
    engine::Ref<EnemyFollower> m_bossAI;
    engine::Ref<EnemyBossController> m_bossController;
    /// Its first action starts the chase.
    engine::Ref<GenericAnimationProxy> m_startAnimProxy;
    std::vector<engine::Ref<engine::GameObject>> m_showObjectsOnStartChase;
    std::vector<engine::Ref<engine::GameObject>> m_hideObjectsOnStartChase;
    engine::Ref<engine::Collider> m_bossDeathCollider;
    std::vector<engine::Ref<engine::Collider>> m_collidersToEnableAfterWin;
    engine::Ref<engine::Animation> m_goalAnimator;
    std::shared_ptr<engine::AnimationClip> m_goalLowerClip;
    engine::Ref<VariateAnimationSpeed> m_goalAnimVariator;
    engine::Ref<engine::GameObject> m_goalGameObject;
    /// Hits still needed.
    int m_hitsNeeded = 3;
    /// The boss was hit by the current strike.
    bool m_bossHit = false;
    /// The boss's speed before the current strike.
    float m_prevSpeed = 0.0f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StartChase();
    void StartHammerSequence(engine::Collider& col);
    void OnPlayerHitWeight(const engine::Collision& col);
    void CheckBossDeath();
    void FinishLevel();

    static void Reflect(engine::TypeBuilder<PuzzleBoss001Manager>& type);

private:
    void SetRopePoints();
    void SetCollidersAfterWinEnabled(bool enabled);
    void SetBossSpeed(float speed);
    engine::Routine HammerSequence();
    engine::Routine BossReset();
    engine::Routine FinishSequence();

    /// The finish sequence has started: the goal, the music and the mission happen once.
    bool m_finished = false;

    engine::Subscription m_dropSubscription;
    engine::Subscription m_weightSubscription;
    engine::Subscription m_startSubscription;
    engine::Subscription m_hammerSubscription;
};

}  // namespace tromble
