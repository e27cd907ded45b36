#pragma once
/// A ground enemy that walks after a target on the navigation mesh (the walking figure, or
/// `m_chaseTarget`) and walks home when the target is out of its chase radius.
///
/// Rules:
/// - The agent of its object moves only while the follower is active and the run is `Ingame`.
/// - Each frame: a target farther than `m_chaseDistance` sends it home (at exactly that distance
///   it follows); with `m_useSpeedUp` its speed is the base speed, times `m_speedMultiplier`
///   beyond `m_speedUpDistance`. The agent is re-targeted every 0.3 s.
/// - It loops the catalogue's idle sound while standing and the moving sound while walking, and
///   cross-fades its idle and moving clips (checked every 0.1 s).
/// - While the figure is more than 15 units away its pose is remembered; a revive puts it back
///   there (with `m_useRevive`).
/// - A collider of `m_obstacles` entering its trigger volume hits it once (the collider is
///   disabled). A hit that leaves hit points pauses it for `m_delayOnHit`; a hit without hit-point
///   data, or the last one, kills it for good, and `m_customEventOnDeath` runs 1 s later.
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/EventList.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/nav/NavMeshAgent.h"

namespace engine {
class Collider;
}

namespace tromble {

class HitpointData;

class EnemyFollower : public engine::Component {
public:
    /// Seconds between two destinations handed to the agent.
    static constexpr float kPathUpdateInterval = 0.3f;
    /// The revive pose is remembered only while the figure is farther than this.
    static constexpr float kMaxDistanceToPlayerToSaveRevivePoint = 15.0f;
    /// Seconds between two checks of the moving or idle clip.
    static constexpr float kMoveCheckInterval = 0.1f;
    /// Units per second from which the follower counts as moving.
    static constexpr float kMovingSpeed = 0.1f;

    bool m_initializeOnStart = true;
    engine::Ref<engine::Transform> m_chaseTarget;
    bool m_useRevive = true;
    float m_speed = 1.0f;
    bool m_useDistanceChasing = true;
    float m_chaseDistance = 5.0f;
    bool m_useSpeedUp = false;
    float m_speedUpDistance = 10.0f;
    float m_speedMultiplier = 2.0f;
    engine::Ref<HitpointData> m_hitpointData;
    float m_delayOnHit = 2.0f;
    bool m_destroyObstaclesOnCollect = false;
    std::vector<engine::Ref<engine::Collider>> m_obstacles;
    std::vector<engine::Ref<engine::GameObject>> m_disableObjectsOnDeath;
    engine::Ref<engine::Animation> m_animParent;
    std::shared_ptr<engine::AnimationClip> m_clipIdle;
    std::shared_ptr<engine::AnimationClip> m_clipFollow;
    std::shared_ptr<engine::AnimationClip> m_clipGetHit;
    std::shared_ptr<engine::AnimationClip> m_clipDie;
    engine::EventList m_customEventOnDeath;

    /// Raised at the start of the hit sequence.
    engine::Event<EnemyFollower> OnGetHit;
    /// Raised at the start of the death sequence.
    engine::Event<EnemyFollower> OnDeath;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// Starts the chase (level events call it for a follower that does not start on its own).
    void InitializeChase();
    /// Follows `target` every frame until `ResetTargetToOrigin` or the next call.
    void SetTargetExternally(engine::Ref<engine::Transform> target);
    /// Stops following an external target and heads home; while active, the chase rule sets the
    /// destination again in the next frame.
    void ResetTargetToOrigin();
    /// One hit (by an obstacle or a boss); ignored once the hit-point data counts it dead.
    void GetHit();
    void SetActive(bool active) { m_active = active; }
    /// New base speed (the agent takes it at the next rule that sets a speed).
    void SetNewSpeedValues(float speed);
    void SetSpeed(float speed);
    float GetSpeed() const;

    bool IsMoving() const { return m_isMoving; }
    bool IsChasing() const { return m_isChasing; }
    bool IsDead() const { return m_isDead; }
    bool IsActive() const { return m_active; }
    /// Where the follower started: its home.
    const engine::Vec3& OriginalPosition() const { return m_origPosition; }
    /// The destination the path routine hands to the agent.
    const engine::Vec3& Destination() const { return m_destination; }

    static void Reflect(engine::TypeBuilder<EnemyFollower>& type);

private:
    engine::NavMeshAgent* Agent() const { return m_agent.Get(); }
    engine::Transform* MoveTarget() const { return m_moveTarget.Get(); }
    float DistanceToMoveTarget() const;
    void UpdateAgentEnabled();
    void UpdateAudio();
    void SaveRevivePosition();
    void Chase();
    void SpeedUp();
    void MoveCheck();
    void CrossFadeAnimation(const std::shared_ptr<engine::AnimationClip>& clip);
    /// The hit-point level's speed when the data gives speeds, else `fallback`.
    float HitpointSpeedOr(float fallback) const;
    void SaveRevivePose();
    void OnRevive();
    engine::Routine UpdatePath();
    engine::Routine ExternalTarget(engine::Ref<engine::Transform> target);
    engine::Routine GetHitSequence();
    engine::Routine DieSequence();

    engine::Ref<engine::Transform> m_moveTarget;
    engine::Ref<engine::NavMeshAgent> m_agent;
    engine::Vec3 m_origPosition{0.0f};
    engine::Vec3 m_destination{0.0f};
    float m_origSpeed = 1.0f;
    engine::Vec3 m_revivePosition{0.0f};
    engine::Quat m_reviveRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float m_moveCheckTimer = 0.0f;
    bool m_active = false;
    bool m_isDead = false;
    bool m_isMoving = false;
    bool m_isChasing = false;
    engine::Ref<engine::AudioSource> m_idleAudioSource;
    engine::Ref<engine::AudioSource> m_followerAudioSource;
    engine::RoutineHandle m_externalTargetRoutine;
    engine::Subscription m_reviveSubscription;
};

}  // namespace tromble
