#pragma once
/// The car boss: the boss drives a car as a follower (the follower and navigation agent of this
/// object); the player kicks over nail buckets, every spilled nail becomes one of the
/// follower's obstacles, and the boss car driving into nails takes hits until it dies.
///
/// Rules:
/// - At start the car is initialized and the follower's hit and death events come here.
/// - Every frame the car's wheels turn and its engine sound follows the agent's speed. Key Y
///   calls `OnDeath` (a development shortcut).
/// - Each nail spilled by a nail bucket is added to the obstacles; the follower gets a copy of
///   the whole list, so every nail spilled so far can hit the boss.
/// - A hit: the glass-bottle sound, the hit particles.
/// - The death (once): the fall sound, the hit and death particles, the boss's death clip, the
///   car's model hidden, the shake stopped, the win music, the boss mission; 1 s later the end
///   trigger fires, 0.5 s later the goal comes down, 3 s later its rope hides.
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider;
class NavMeshAgent;
class ParticleSystem;
}  // namespace engine

namespace tromble {

class Car;
class EnemyFollower;
class TriggerEventSimple;
class VariateAnimationSpeed;

class PuzzleBoss004Manager : public engine::Component {
public:
    static constexpr float EndTriggerDelay = 1.0f;
    static constexpr float GoalDelay = 0.5f;
    static constexpr float RopeDelay = 3.0f;

    /// The boss's vehicle model.
    engine::Ref<Car> m_bossCar;
    engine::Ref<engine::Animation> m_bossAnimator;
    std::shared_ptr<engine::AnimationClip> m_bossDeathClip;
    engine::Ref<engine::Animation> m_goalAnimator;
    std::shared_ptr<engine::AnimationClip> m_goalLowerClip;
    engine::Ref<VariateAnimationSpeed> m_goalAnimVariator;
    engine::Ref<engine::GameObject> m_rope;
    /// Stopped at the death.
    engine::Ref<engine::Animation> m_shakeAnimator;
    engine::Ref<engine::ParticleSystem> m_getHitParticle;
    engine::Ref<engine::ParticleSystem> m_deathParticle;
    engine::Ref<TriggerEventSimple> m_endTrigger;
    /// Every nail spilled so far (run time).
    std::vector<engine::Ref<engine::Collider>> m_obstacles;
    /// The agent's current speed (run time).
    float m_speed = 0.0f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void AddObstacle(engine::Collider& col);
    void OnGetHit();
    void OnDeath();

    static void Reflect(engine::TypeBuilder<PuzzleBoss004Manager>& type);

private:
    engine::Routine EndSequence();

    engine::Ref<EnemyFollower> m_enemyFollower;
    engine::Ref<engine::NavMeshAgent> m_agent;
    engine::Subscription m_hitSubscription;
    engine::Subscription m_deathSubscription;
    engine::Subscription m_nailSubscription;
    bool m_dead = false;
};

}  // namespace tromble
