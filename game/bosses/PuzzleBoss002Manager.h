#pragma once
/// The trap boss: the boss chases the player; cheese carried to a trap lures it in, and a boss
/// caught in the active trap takes a hit and is sent home. The catch that empties its hit points
/// beats it.
///
/// Rules:
/// - Every frame each cheese that still exists can be picked up exactly while the trap is not
///   active.
/// - `BossGetHit`: the boss takes a hit and heads home, the trap is no longer active, the boss's
///   death collider goes off. With its hit points gone (current hit point below 0) the finish
///   sequence runs; otherwise it stands 2 s, then glides home over 3 s (position, rotation, and
///   its model back to a local rotation of (0, 180, 0)), and its death collider comes back on.
/// - Finish sequence (once; a later finish does nothing): the player stops and input is off; 1
///   s later the end camera
/// sequence
///   plays; 0.5 s later the goal is lowered, the death collider goes off, the win music plays
///   and the boss mission is reported; 3 s later the rope hides, the goal is detached and input
///   comes back.
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider;
}

namespace tromble {

class CameraEventSequence;
class CarriableObject;
class EnemyFollower;
class VariateAnimationSpeed;

class PuzzleBoss002Manager : public engine::Component {
public:
    static constexpr float HomePauseSeconds = 2.0f;
    static constexpr float HomeGlideSeconds = 3.0f;
    static constexpr float StopSeconds = 1.0f;
    static constexpr float CameraSeconds = 0.5f;
    static constexpr float GoalSeconds = 3.0f;

    engine::Ref<EnemyFollower> m_bossAI;
    /// Its pose at start is the boss's home.
    engine::Ref<engine::Transform> m_origin;
    /// The boss's model, turned back to (0, 180, 0) on the way home.
    engine::Ref<engine::Transform> m_animParent;
    engine::Ref<engine::Collider> m_bossDeathCollider;
    engine::Ref<CameraEventSequence> m_endSequence;
    engine::Ref<engine::GameObject> m_rope;
    engine::Ref<engine::Animation> m_goalAnimator;
    std::shared_ptr<engine::AnimationClip> m_goalLowerClip;
    engine::Ref<VariateAnimationSpeed> m_goalAnimVariator;
    engine::Ref<engine::GameObject> m_goalGameObject;
    bool m_trapIsActive = false;
    std::vector<engine::Ref<CarriableObject>> m_cheeseObjects;

    void Start() override;
    void Update() override;

    void SetTrapActive(bool active) { m_trapIsActive = active; }
    void BossGetHit();

    static void Reflect(engine::TypeBuilder<PuzzleBoss002Manager>& type);

private:
    engine::Routine LerpBossToOrigin();
    engine::Routine FinishSequence();

    /// The finish sequence has started: the goal, the music and the mission happen once.
    bool m_finished = false;
    void SetDeathColliderEnabled(bool enabled);

    engine::Vec3 m_origPosition{0.0f};
    engine::Quat m_origRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace tromble
