/*
 * Drives an enemy along a spline by switching its follower's autoFollow and setting its speed each
 * frame. OnEnable finds the follower and subscribes to the path's end and to revives, and
 * InitializeFollow then fetches the body and sound source and starts the ride. From there it ends
 * either in Die, which removes the follower, or in Explode, which keeps it but stops it. The
 * references are looked up again at each use, so a missing part skips only its own step.
 */
#include "game/enemies/ChaserGeneric.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/MyAudioManager.h"
#include "game/core/GameManager.h"
#include "game/level/LevelObjects.h"
#include "game/level/LevelRun.h"
#include "game/level/TriggerEvent.h"
#include "game/player/PlayerCharacter.h"
#include "game/player/SharedSound.h"
#include "game/progress/MissionManager.h"

namespace tromble {

void ChaserGeneric::Reflect(engine::TypeBuilder<ChaserGeneric>& type) {
    type.Field("followSpeed", &ChaserGeneric::followSpeed)
        .Field("crashTriggerEvent", &ChaserGeneric::crashTriggerEvent)
        .Field("collectableItemMaxAmount", &ChaserGeneric::collectableItemMaxAmount)
        .Field("collectableItemAmount", &ChaserGeneric::collectableItemAmount)
        .Field("stayAliveAtEnd", &ChaserGeneric::stayAliveAtEnd)
        .Field("chaserDeathCollider", &ChaserGeneric::chaserDeathCollider)
        .Field("explosionParticles", &ChaserGeneric::explosionParticles)
        .Field("ObjectsTohideOnExplosion", &ChaserGeneric::ObjectsTohideOnExplosion)
        .Field("m_missionDefeatType", &ChaserGeneric::m_missionDefeatType)
        .Field("defaultFollowAnim", &ChaserGeneric::defaultFollowAnim)
        .Field("stopMovementAnim", &ChaserGeneric::stopMovementAnim)
        .Field("chaserAnimation", &ChaserGeneric::chaserAnimation);
    type.Operation("InitializeFollow", &ChaserGeneric::InitializeFollow)
        .Operation("CollectItem", &ChaserGeneric::CollectItem)
        .Operation("StopMovement", &ChaserGeneric::StopMovement)
        .Operation("ContinueMovement", &ChaserGeneric::ContinueMovement);
}
TROMBLE_COMPONENT(ChaserGeneric);

void ChaserGeneric::Awake() {
    // The crash sound is copied up front so that Die can put it on the source that has been
    // playing the running sound.
    if (const AudioClipData* crash = SharedSound::Get(&MyAudioManager::Audio_ChaserPotCrashed))
        chaserCrashAudio = *crash;
}

void ChaserGeneric::OnEnable() {
    splineFollower = engine::Ref<engine::SplineFollower>(GetComponent<engine::SplineFollower>());
    if (engine::SplineFollower* follower = Follower())
        m_endReached = follower->onEndReached.Subscribe([this] { OnEndReached(); });
    m_revive = GameManager::OnRevive.Subscribe([this] { OnRevive(); });
}

void ChaserGeneric::OnDisable() {
    // Assigning empty subscriptions drops the callbacks, which capture this object; OnEnable makes
    // new ones.
    m_endReached = {};
    m_revive = {};
}

void ChaserGeneric::InitializeFollow() {
    chaserAudioSource = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
    chaserRigid = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    if (engine::SplineFollower* follower = Follower()) {
        follower->autoFollow = true;
        follower->followSpeed = followSpeed;
    }
    StartRunningSound();
}

// The running sound plays on the chaser's own source when it has one (the crash sound takes
// it over later), else on a pooled source attached to it.
void ChaserGeneric::StartRunningSound() {
    const AudioClipData* running = SharedSound::Get(&MyAudioManager::Audio_ChaserPotFollowing);
    engine::AudioSource* own = chaserAudioSource.Get();
    // The pooled source is remembered in the same field, so Die and Explode stop the running sound
    // in the same way in both cases.
    if (!own) {
        chaserAudioSource = engine::Ref<engine::AudioSource>(
            SharedSound::PlayAttached(&MyAudioManager::Audio_ChaserPotFollowing, transform(), true));
        return;
    }
    if (!running || !running->IsValid()) return;
    own->clip = running->Clip;
    own->volume = running->Volume;
    own->loop = true;
    own->Play();
}

void ChaserGeneric::Update() {
    engine::SplineFollower* follower = Follower();
    if (!follower) return;
    const PlayerCharacter* player = LevelRun::Player();
    // Only the speed is set to zero here and autoFollow is left alone, so the ride resumes by
    // itself once the state is Ingame again.
    if (!LevelRun::IsState(GameState::Ingame) || !player) {
        follower->followSpeed = 0.0f;
        return;
    }
    // At 20 units from the figure it rides at 10; at exactly 16 it already uses its own
    // followSpeed. The distance is a straight line, not measured along the path.
    const bool behind = glm::distance(player->transform().position(), transform().position()) > kCatchUpDistance;
    follower->followSpeed = behind ? kCatchUpSpeed : followSpeed;
}

void ChaserGeneric::OnRevive() {
    // After a crash the follower is gone, so a revive leaves the wreck where it lies.
    if (engine::SplineFollower* follower = Follower()) follower->SetPercent(kRevivePercent);
}

void ChaserGeneric::OnEndReached() {
    if (!stayAliveAtEnd) Die();
}

void ChaserGeneric::Die() {
    // The end subscription belongs to the follower, so it is dropped before the follower is
    // destroyed. Clearing splineFollower afterwards makes Follower() null, which turns Update,
    // OnRevive and the movement operations' follower steps into no-ops.
    m_endReached = {};
    if (engine::SplineFollower* follower = Follower()) engine::Destroy(follower);
    splineFollower = {};
    // While it rode the spline the body was not to be moved by forces; turning kinematic off lets
    // physics take it over.
    if (engine::Rigidbody* body = chaserRigid.Get()) body->SetIsKinematic(false);
    if (engine::AudioSource* audio = chaserAudioSource.Get()) {
        audio->Stop();
        // The source was looping the running sound, so without this the crash would repeat. The
        // volume stays as the running sound left it.
        audio->loop = false;
        audio->clip = chaserCrashAudio.Clip;
        audio->Play();
    }
    if (TriggerEvent* crash = crashTriggerEvent.Get()) crash->Trigger();
    ReportDefeat();
}

void ChaserGeneric::CollectItem() {
    ++collectableItemAmount;
    // With a maximum of 3 and a count starting at 0, the third call explodes it. The count can
    // also start above 0, since it is a registered field.
    if (collectableItemAmount >= collectableItemMaxAmount) Explode();
}

void ChaserGeneric::Explode() {
    // Unlike Die, this keeps the follower and its subscriptions and just switches autoFollow off.
    if (engine::SplineFollower* follower = Follower()) follower->autoFollow = false;
    if (engine::Animation* anim = chaserAnimation.Get()) anim->Stop();
    for (const engine::Ref<engine::ParticleSystem>& particles : explosionParticles)
        if (engine::ParticleSystem* system = particles.Get()) system->Play();
    SharedSound::PlayAt(&MyAudioManager::Audio_GenericExplosion01, transform().position());
    // The kill collider goes off together with the visible parts, so the exploded chaser no longer
    // kills through it.
    SetDeathColliderEnabled(false);
    LevelObjects::SetActive(ObjectsTohideOnExplosion, false);
    if (engine::AudioSource* audio = chaserAudioSource.Get()) audio->Stop();
    SharedSound::PlayAt(&MyAudioManager::Audio_GenericExplosion01, transform().position());
    ReportDefeat();
}

void ChaserGeneric::ReportDefeat() const {
    if (MissionManager* missions = MissionManager::Instance())
        missions->ReportProgress(MissionDefinition(MissionType::Defeat, m_missionDefeatType, 0, 1.0f), 1);
}

void ChaserGeneric::StopMovement() {
    SetDeathColliderEnabled(false);
    // Update rewrites followSpeed each frame, so a speed of zero set here would not last; the stop
    // has to go through autoFollow.
    if (engine::SplineFollower* follower = Follower()) follower->autoFollow = false;
    PlayClip(stopMovementAnim);
}

void ChaserGeneric::ContinueMovement() {
    SetDeathColliderEnabled(true);
    if (engine::SplineFollower* follower = Follower()) follower->autoFollow = true;
    PlayClip(defaultFollowAnim);
}

void ChaserGeneric::SetDeathColliderEnabled(bool enabled) {
    if (engine::Collider* collider = chaserDeathCollider.Get()) collider->SetEnabled(enabled);
}

void ChaserGeneric::PlayClip(const std::shared_ptr<engine::AnimationClip>& clip) {
    engine::Animation* anim = chaserAnimation.Get();
    if (!anim || !clip) return;
    anim->clip = clip;
    // The clip is added under its name only when the animation does not have it yet, so repeated
    // stops and starts do not add it again.
    if (!anim->GetClip(clip->Name())) anim->AddClip(clip);
    anim->Play();
}

}  // namespace tromble
