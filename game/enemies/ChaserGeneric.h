#pragma once
/// An enemy that runs after the walking figure along a spline (a pot, a lawn mower, a motor saw,
/// a vacuum cleaner): it crashes at the end of its path, and level events can stop it, start it
/// again, or feed it items until it explodes. Both ends report the `Defeat` mission with subject
/// `m_missionDefeatType`. It kills through `chaserDeathCollider` (a `DeathObject` on it).
///
/// Rules:
/// - Each frame during the run its speed along the path is 10 when it is more than 16 units
///   from the figure (it catches up), else `followSpeed`. Outside the run (waiting for the first
///   tap, a cutscene, a failed run, the level end) it stands where it is, so a run that has
///   failed never lets it reach its end and count as defeated.
/// - A revive puts it back at 0.1 of its path while it still rides it.
/// - At the path's end, unless `stayAliveAtEnd`, it crashes: the spline follower is removed, the
///   body tumbles under physics, the crash sound plays, `crashTriggerEvent` fires and the defeat
///   is reported. Nothing restarts it afterwards.
/// - `CollectItem` explodes it on the item that reaches `collectableItemMaxAmount` (and on each
///   further one).
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/SplineFollower.h"
#include "game/audio/AudioClipData.h"
#include "game/progress/MissionSubType.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine

namespace tromble {

class TriggerEvent;

class ChaserGeneric : public engine::Component {
public:
    /// Path speed while it is more than `kCatchUpDistance` from the figure.
    static constexpr float kCatchUpSpeed = 10.0f;
    static constexpr float kCatchUpDistance = 16.0f;
    /// Fraction of the path it goes back to on a revive.
    static constexpr float kRevivePercent = 0.1f;

    float followSpeed = 3.0f;
    engine::Ref<TriggerEvent> crashTriggerEvent;
    int collectableItemMaxAmount = 1;
    int collectableItemAmount = 0;
    bool stayAliveAtEnd = false;
    engine::Ref<engine::Collider> chaserDeathCollider;
    std::vector<engine::Ref<engine::ParticleSystem>> explosionParticles;
    std::vector<engine::Ref<engine::GameObject>> ObjectsTohideOnExplosion;
    MissionSubType m_missionDefeatType = MissionSubType::None;
    std::shared_ptr<engine::AnimationClip> defaultFollowAnim;
    std::shared_ptr<engine::AnimationClip> stopMovementAnim;
    engine::Ref<engine::Animation> chaserAnimation;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Starts the chase: auto-follow on at `followSpeed`, the running sound looping.
    void InitializeFollow();
    /// One item given; explodes when the count reaches `collectableItemMaxAmount`.
    void CollectItem();
    /// Stands still and harmless, playing `stopMovementAnim`.
    void StopMovement();
    /// Runs and kills again, playing `defaultFollowAnim`.
    void ContinueMovement();

    /// Its spline follower, null once it has crashed.
    engine::SplineFollower* Follower() const { return splineFollower.Get(); }
    engine::AudioSource* AudioSource() const { return chaserAudioSource.Get(); }

    static void Reflect(engine::TypeBuilder<ChaserGeneric>& type);

private:
    void OnRevive();
    void OnEndReached();
    void Die();
    void Explode();
    void ReportDefeat() const;
    void SetDeathColliderEnabled(bool enabled);
    void PlayClip(const std::shared_ptr<engine::AnimationClip>& clip);
    void StartRunningSound();

    engine::Ref<engine::SplineFollower> splineFollower;
    engine::Ref<engine::Rigidbody> chaserRigid;
    engine::Ref<engine::AudioSource> chaserAudioSource;
    AudioClipData chaserCrashAudio;
    engine::Subscription m_endReached;
    engine::Subscription m_revive;
};

}  // namespace tromble
