#pragma once
/// The moving shooter: once initialized, the boss walks between its first two positions; after
/// standing still at one for `m_positionChangeInterval` seconds of play it heads for the other
/// and fires one projectile at the player as it leaves. Its death trigger is active only while
/// it chases. The finish comes from a level event.
///
/// Rules:
/// - At start an object "BossPositionDummy" is made at the first position; the follower's
///   external target is that dummy, moved to the position of the current index.
/// - Movement routine (`Initialize`): 3 s, then the target is position 1; then every frame:
///   not chasing: the death trigger is off. Chasing: it is on; the timer counts frame time
///   only while the boss stands still and the run is `Ingame`; at the interval the index flips,
///   the boss is sent there, the spawner shoots with `CalculateProjectileForce()`, the timer is
///   reset and the routine waits 2 s.
/// - The throw is announced: once the boss has stood `m_positionChangeInterval` -
///   `m_throwWarningSeconds` seconds of play at its station, `m_onThrowWarning` fires (the
///   content plays the wind-up clip and its sound there), once per throw.
/// - At each throw `m_throwTarget` (optional) is put where the figure stands and `m_onThrow`
///   fires (the content shows the spot the ball comes down on).
/// - A revive restarts the count at the station, so every throw after a revive is announced
///   again and the figure gets the whole interval to move on.
/// - The launch force aims at the player from the spawn node: (w.x, -1.88 w.y, w.z) x 0.94 d,
///   with w the unit vector and d the distance to the player (lobbed when the player is below).
/// - Finish sequence (once; a later finish does nothing): the player stops and input is off,
///   the goal is lowered, the win music plays and the boss mission is reported; 3 s later the
///   rope hides, the goal is detached and input comes back.
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/content/EventList.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace tromble {

class EnemyFollower;
class ProjectileSpawner;
class VariateAnimationSpeed;

class PuzzleBoss003Manager : public engine::Component {
public:
    static constexpr float StartDelaySeconds = 3.0f;
    static constexpr float AfterShotSeconds = 2.0f;
    static constexpr float GoalSeconds = 3.0f;
    static constexpr float ForceScale = 0.94f;
    static constexpr float LobScale = 1.88f;

    float m_positionChangeInterval = 10.0f;
    /// How long before each throw `m_onThrowWarning` fires (seconds of standing in play).
    float m_throwWarningSeconds = 1.0f;
    /// Fired once before each throw: the boss's visible and audible wind-up.
    engine::EventList m_onThrowWarning;
    /// Put where the figure stands at each throw (optional): the spot the ball is aimed at.
    engine::Ref<engine::Transform> m_throwTarget;
    /// Fired at each throw, once the target is placed.
    engine::EventList m_onThrow;
    /// The boss's stations; the first two are used.
    std::vector<engine::Ref<engine::Transform>> m_bossPositions;
    int m_currentPositionIndex = 1;
    engine::Ref<EnemyFollower> m_bossAI;
    /// Active only while the boss chases.
    engine::Ref<engine::GameObject> m_bossDeathTrigger;
    engine::Ref<ProjectileSpawner> m_projectileSpawner;
    engine::Ref<engine::GameObject> m_rope;
    engine::Ref<engine::Animation> m_goalAnimator;
    std::shared_ptr<engine::AnimationClip> m_goalLowerClip;
    engine::Ref<VariateAnimationSpeed> m_goalAnimVariator;
    engine::Ref<engine::GameObject> m_goalGameObject;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    /// Starts the movement routine.
    void Initialize();
    void GetHit();
    /// Starts the finish sequence.
    void Finish();
    void SetBossTargetPerIndex(int index);
    engine::Vec3 CalculateProjectileForce() const;
    /// The dummy the boss walks to (made at start).
    engine::GameObject* PositionDummy() const { return m_positionDummy.Get(); }

    static void Reflect(engine::TypeBuilder<PuzzleBoss003Manager>& type);

private:
    engine::Routine MovementSequence();
    engine::Routine FinishSequence();

    /// The finish sequence has started: the goal, the music and the mission happen once.
    bool m_finished = false;
    /// Seconds of play the boss has stood at its current station.
    float m_standingTimer = 0.0f;
    /// `m_onThrowWarning` fired for the coming throw.
    bool m_warned = false;
    engine::Subscription m_reviveSubscription;
    void SetDeathTriggerActive(bool active);
    /// Counts one frame of standing and fires the warning when the throw is near.
    void CountStanding(const EnemyFollower& boss);
    void Throw();

    engine::Ref<engine::GameObject> m_positionDummy;
};

}  // namespace tromble
