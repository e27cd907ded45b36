/*
 * Gives animation events a set of parameterless operations that act on objects, particles, sounds,
 * the player, the camera and missions. What each one acts on comes mostly from the registered
 * fields, so an event needs to carry no data. The operations are independent of each other, except
 * that ParentPlayerTo hands over to a coroutine and UnparentPlayer detaches the player again.
 * Enabling and disabling the component opens and closes its revive subscription. Managers, the
 * player and referenced objects are looked up at the time of the call, and an absent one turns
 * that step into a no-op.
 */
#include "game/player/AnimationEventProxy.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MyAudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerCharacter.h"
#include "game/player/SharedSound.h"
#include "game/progress/MissionDefinition.h"
#include "game/progress/MissionManager.h"

namespace tromble {

namespace {

void SetActiveAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& ref : objects)
        if (engine::GameObject* object = ref.Get()) object->SetActive(active);
}

// The clip is passed by address, so it has to be an object that outlives this call; the callers
// pass members of the component.
void PlayWorld(const AudioClipData& clip, engine::Transform& parent) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(&clip, parent, false);
}

engine::Transform* PlayerTransform() {
    PlayerCharacter* player = PlayerCharacter::Instance();
    return player ? &player->transform() : nullptr;
}

}  // namespace

void AnimationEventProxy::Awake() {
    // The world clips are not registered as fields; they are copied here from the shared sounds.
    // If a sound is not available, the member keeps its default-constructed value.
    if (const AudioClipData* beep = SharedSound::Get(&MyAudioManager::Audio_RacingBeep01)) m_worldAudio1 = *beep;
    if (const AudioClipData* beep = SharedSound::Get(&MyAudioManager::Audio_RacingBeep02)) m_worldAudio2 = *beep;
}

void AnimationEventProxy::OnEnable() {
    // The setting is read only at this moment, so changing m_rewindOnRevive on an enabled
    // component takes effect at the next enable. The callback captures this, which is why
    // OnDisable has to drop the subscription.
    if (m_rewindOnRevive) m_reviveSubscription = GameManager::OnRevive.Subscribe([this] { OnRevive(); });
}

void AnimationEventProxy::OnDisable() { m_reviveSubscription.Reset(); }

// Sets fixed states instead of restoring remembered ones: after a revive the hide list is active
// and the show list inactive, even if neither operation had run. An object in both lists ends up
// inactive, because the show list is handled last.
void AnimationEventProxy::OnRevive() {
    SetActiveAll(m_hideObjects, true);
    SetActiveAll(m_showObjects, false);
}

void AnimationEventProxy::HideObjects() { SetActiveAll(m_hideObjects, false); }
void AnimationEventProxy::ShowObjects() { SetActiveAll(m_showObjects, true); }

void AnimationEventProxy::PlayParticles() {
    for (const auto& ref : m_playParticles)
        if (engine::ParticleSystem* particle = ref.Get()) particle->Play();
}

void AnimationEventProxy::StopParticles() {
    for (const auto& ref : m_stopParticles)
        if (engine::ParticleSystem* particle = ref.Get()) particle->Stop();
}

void AnimationEventProxy::PlayFirstAudioClips() { SharedSound::PlayFlat(&MyAudioManager::Audio_Star_Collected_1); }
void AnimationEventProxy::PlaySecondAudioClips() { SharedSound::PlayFlat(&MyAudioManager::Audio_Star_Collected_1); }
void AnimationEventProxy::PlayWorldAudio1() { PlayWorld(m_worldAudio1, transform()); }
void AnimationEventProxy::PlayWorldAudio2() { PlayWorld(m_worldAudio2, transform()); }
// The event is static and raised without arguments, so its listeners are shared by all proxies and
// are not told which one raised it.
void AnimationEventProxy::PlayExternalEvent() { OnEventPlayed.Invoke(); }

void AnimationEventProxy::ParentPlayerTo() {
    engine::Transform* player = PlayerTransform();
    engine::Transform* parent = m_playerParent.Get();
    if (!player || !parent) return;
    StartCoroutine(ParentPlayerRoutine(player, parent));
}

// Takes Refs instead of raw pointers because the glide spans many frames, in which the player or
// the parent may be destroyed. The world pose is kept on attaching, so the glide starts from where
// the player stands.
engine::Routine AnimationEventProxy::ParentPlayerRoutine(engine::Ref<engine::Transform> player,
                                                         engine::Ref<engine::Transform> parent) {
    player->SetParent(parent.Get(), true);
    // Progress grows by the frame time over 0.7 s: a frame of 0.07 s adds 0.1. Each pass blends
    // from the current pose, not the starting one, so the gap shrinks by a factor of 1 - t per
    // frame. For t = 0, 0.1 and 0.2 the remaining gap is 1, 0.9 and 0.72 of the original. Reading
    // the parent's pose anew lets the glide follow a moving parent.
    for (float t = 0.0f; t < 1.0f; t += engine::Time::DeltaTime() / kParentPlayerTime) {
        player->SetPosition(engine::Lerp(player->position(), parent->position(), t));
        player->SetRotation(engine::Slerp(player->rotation(), parent->rotation(), t));
        co_await engine::NextFrame();
        // Both must be tested again after each wait, before the next pass or the final snap uses
        // them.
        if (!player || !parent) co_return;
    }
    // The loop ends before a pass with t = 1, so the exact pose is set here. In local space, zero
    // offset and identity rotation mean the parent's own pose.
    player->SetLocalPosition(engine::Vectors::Zero);
    player->SetLocalRotation(engine::IdentityQuat());
    player->SetLocalScale(engine::Vectors::One);
}

void AnimationEventProxy::UnparentPlayer() {
    engine::Transform* player = PlayerTransform();
    if (!player) return;
    // Keeping the world pose leaves the player where it is; the scale is then reset so that
    // nothing of the former parent's scale stays on it.
    player->SetParent(nullptr, true);
    player->SetLocalScale(engine::Vectors::One);
}

void AnimationEventProxy::PlayCustomEvents() { m_customEvents.Invoke(); }

void AnimationEventProxy::ShakeCamera() {
    if (CameraManager* camera = CameraManager::Instance()) camera->Shake(m_cameraShake);
}

void AnimationEventProxy::ReportMissionProgress() {
    if (MissionManager* missions = MissionManager::Instance())
        missions->ReportProgress(MissionDefinition(m_missionType, m_missionSubType, m_missionCount, 1.0f), 1);
}

void AnimationEventProxy::Reflect(engine::TypeBuilder<AnimationEventProxy>& type) {
    type.Field("m_rewindOnRevive", &AnimationEventProxy::m_rewindOnRevive)
        .Field("m_hideObjects", &AnimationEventProxy::m_hideObjects)
        .Field("m_showObjects", &AnimationEventProxy::m_showObjects)
        .Field("m_playParticles", &AnimationEventProxy::m_playParticles)
        .Field("m_stopParticles", &AnimationEventProxy::m_stopParticles)
        .Field("m_cameraShake", &AnimationEventProxy::m_cameraShake)
        .Field("m_playerParent", &AnimationEventProxy::m_playerParent)
        .Field("m_customEvents", &AnimationEventProxy::m_customEvents)
        .Field("m_missionType", &AnimationEventProxy::m_missionType)
        .Field("m_missionSubType", &AnimationEventProxy::m_missionSubType)
        .Field("m_missionCount", &AnimationEventProxy::m_missionCount);
    type.Operation("HideObjects", &AnimationEventProxy::HideObjects)
        .Operation("ShowObjects", &AnimationEventProxy::ShowObjects)
        .Operation("PlayParticles", &AnimationEventProxy::PlayParticles)
        .Operation("StopParticles", &AnimationEventProxy::StopParticles)
        .Operation("PlayFirstAudioClips", &AnimationEventProxy::PlayFirstAudioClips)
        .Operation("PlaySecondAudioClips", &AnimationEventProxy::PlaySecondAudioClips)
        .Operation("PlayWorldAudio1", &AnimationEventProxy::PlayWorldAudio1)
        .Operation("PlayWorldAudio2", &AnimationEventProxy::PlayWorldAudio2)
        .Operation("PlayExternalEvent", &AnimationEventProxy::PlayExternalEvent)
        .Operation("ParentPlayerTo", &AnimationEventProxy::ParentPlayerTo)
        .Operation("UnparentPlayer", &AnimationEventProxy::UnparentPlayer)
        .Operation("PlayCustomEvents", &AnimationEventProxy::PlayCustomEvents)
        .Operation("ShakeCamera", &AnimationEventProxy::ShakeCamera)
        .Operation("ReportMissionProgress", &AnimationEventProxy::ReportMissionProgress);
}
TROMBLE_COMPONENT(AnimationEventProxy);

}  // namespace tromble
