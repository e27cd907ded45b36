/*
 * Turns one firing into a set of level effects, some immediate and some run as coroutines that
 * each wait out their own delay. A volume entry passes through `ShouldTrigger` to `Trigger`, while
 * other components can call `Trigger` directly. `m_activated` is what holds a one-shot trigger
 * back from firing again. `Revert` swaps the object and particle effects back, and a revive
 * reaches `Rewind`, which builds on `Revert` and restores the animations as well.
 */
#include "game/level/TriggerEvent.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/audio/MyAudioManager.h"
#include "game/camera/CameraEventSequence.h"
#include "game/core/GameManager.h"
#include "game/level/LevelObjects.h"
#include "game/level/LevelRun.h"
#include "game/level/LevelSounds.h"
#include "game/level/TriggerableObject.h"
#include "game/player/PlayerCharacter.h"

namespace tromble {

void TriggerEvent::AnimationData::Reflect(engine::FieldList<AnimationData>& fields) {
    fields.Field("Animation", &AnimationData::Animation).Field("Clip", &AnimationData::Clip);
}

void TriggerEvent::AnimationData::Play() const { LevelObjects::PlayClip(Animation.Get(), Clip); }

void TriggerEvent::AnimationData::Rewind() const {
    // Sampling at time 0 sets the pose directly; an entry lacking its player or its clip is
    // skipped.
    if (engine::Animation* player = Animation.Get(); player && Clip)
        engine::Animation::SampleClip(player->gameObject(), *Clip, 0.0f);
}

void TriggerEvent::Reflect(engine::TypeBuilder<TriggerEvent>& type) {
    type.Field("m_rewindOnRevive", &TriggerEvent::m_rewindOnRevive)
        .Field("m_allowMultipleRuns", &TriggerEvent::m_allowMultipleRuns)
        .Field("m_revertAfter", &TriggerEvent::m_revertAfter)
        .Field("m_stopPlayerOnTrigger", &TriggerEvent::m_stopPlayerOnTrigger)
        .Field("m_triggerableByPlayer", &TriggerEvent::m_triggerableByPlayer)
        .Field("m_triggerableObjectIdentifiers", &TriggerEvent::m_triggerableObjectIdentifiers)
        .Field("m_cameraSequence", &TriggerEvent::m_cameraSequence)
        .Field("m_hideObjects", &TriggerEvent::m_hideObjects)
        .Field("m_showObjects", &TriggerEvent::m_showObjects)
        .Field("m_delayBeforeHideShowObjects", &TriggerEvent::m_delayBeforeHideShowObjects)
        .Field("m_moveObjects", &TriggerEvent::m_moveObjects)
        .Field("m_moveDirection", &TriggerEvent::m_moveDirection)
        .Field("m_moveSpeed", &TriggerEvent::m_moveSpeed)
        .Field("m_moveTime", &TriggerEvent::m_moveTime)
        .Field("m_delayBeforeMove", &TriggerEvent::m_delayBeforeMove)
        .Field("m_playParticles", &TriggerEvent::m_playParticles)
        .Field("m_stopParticles", &TriggerEvent::m_stopParticles)
        .Field("m_delayBeforePlayStopParticles", &TriggerEvent::m_delayBeforePlayStopParticles)
        .Field("m_playAnimations", &TriggerEvent::m_playAnimations)
        .Field("m_stopAnimations", &TriggerEvent::m_stopAnimations)
        .Field("m_delayBeforePlayStopAnimations", &TriggerEvent::m_delayBeforePlayStopAnimations)
        .Field("m_specificClips", &TriggerEvent::m_specificClips)
        .Field("m_eventAudio", &TriggerEvent::m_eventAudio)
        .Field("m_delayBeforeEventAudio", &TriggerEvent::m_delayBeforeEventAudio)
        .Field("m_customEvents", &TriggerEvent::m_customEvents)
        .Field("m_delayBeforeCustomEvents", &TriggerEvent::m_delayBeforeCustomEvents);
    type.Operation("Trigger", &TriggerEvent::Trigger)
        .Operation("Revert", &TriggerEvent::Revert)
        .Operation("StartCustomEvents", &TriggerEvent::StartCustomEvents);
}
TROMBLE_COMPONENT(TriggerEvent);

void TriggerEvent::Awake() {
    // The result matters through `IsValid()` in `Trigger`, which decides whether the event audio
    // routine is started. A null lookup leaves an empty `AudioClipData`.
    const AudioClipData* sting = SharedSound::Get(&MyAudioManager::Audio_DramaticEvent01);
    m_eventAudio = sting ? *sting : AudioClipData{};
}

void TriggerEvent::OnEnable() {
    // The callback captures `this`, so the subscription must not outlive the component;
    // `OnDisable` drops it, and enabling again subscribes anew.
    if (m_rewindOnRevive) m_reviveSubscription = GameManager::OnRevive.Subscribe([this] { Rewind(); });
}

void TriggerEvent::OnDisable() { m_reviveSubscription.Reset(); }

void TriggerEvent::OnTriggerEnter(engine::Collider& other) {
    if (ShouldTrigger(other.gameObject())) Trigger();
}

// The player's tag is enough when `m_triggerableByPlayer` is set. Otherwise the object, even the
// player, must pass the identifier check.
bool TriggerEvent::ShouldTrigger(const engine::GameObject& object) const {
    if (!LevelRun::IsState(GameState::Ingame)) return false;
    if (m_triggerableByPlayer && object.CompareTag(LevelRun::PlayerTag)) return true;
    return TriggerableObject::IsAccepted(object, m_triggerableObjectIdentifiers);
}

// Direct callers, such as a trigger sequence, bypass `ShouldTrigger`, so the run state and the
// identifiers are not checked for them. The one-shot rule still applies, and it comes first so
// that a spent trigger does not even activate the camera sequence again.
void TriggerEvent::Trigger() {
    if (!m_allowMultipleRuns && m_activated) return;
    if (CameraEventSequence* sequence = m_cameraSequence.Get()) sequence->Activate();
    PlayerCharacter* player = LevelRun::Player();
    if (m_stopPlayerOnTrigger && player) player->StopForceMove();
    m_activated = true;
    StartCoroutine(CustomEventsRoutine());
    StartCoroutine(HideShowRoutine());
    // The other reactions start even with empty lists, because their loops then simply do nothing.
    // The slide would keep stepping through its whole duration for no object.
    if (!m_moveObjects.empty()) StartCoroutine(SlideRoutine());
    StartCoroutine(ParticlesRoutine());
    StartCoroutine(AnimationsRoutine());
    for (const AnimationData& clip : m_specificClips) clip.Play();
    LevelSounds::PlayAt(&MyAudioManager::Audio_Treadmill01, transform().position());
    if (m_eventAudio.IsValid()) StartCoroutine(EventAudioRoutine());
    if (player) player->IsInHazardZone = false;
}

// Acts at once and cancels no waiting reaction. With a hide delay of 5 s and a revert after 2 s,
// the objects are shown at 2 s and hidden again at 5 s.
void TriggerEvent::Revert() {
    LevelObjects::SetActive(m_hideObjects, true);
    LevelObjects::SetActive(m_showObjects, false);
    LevelObjects::Stop(m_playParticles);
    LevelObjects::Play(m_stopParticles);
}

void TriggerEvent::StartCustomEvents() {
    for (const engine::EventList& events : m_customEvents) events.Invoke();
}

engine::Routine TriggerEvent::CustomEventsRoutine() {
    co_await engine::WaitForSeconds(m_delayBeforeCustomEvents);
    StartCustomEvents();
}

engine::Routine TriggerEvent::HideShowRoutine() {
    co_await engine::WaitForSeconds(m_delayBeforeHideShowObjects);
    // Hiding comes before showing, so an object in both lists ends up shown. `Revert` runs the
    // opposite pair, which leaves such an object hidden.
    LevelObjects::SetActive(m_hideObjects, false);
    LevelObjects::SetActive(m_showObjects, true);
}

engine::Routine TriggerEvent::SlideRoutine() {
    co_await engine::WaitForSeconds(m_delayBeforeMove);
    // Progress is tested before each step and a value of exactly 1 still passes. With `m_moveTime`
    // 1 and frames of 0.25 s, steps happen at progress 0, 0.25, 0.5, 0.75 and 1: five steps, or
    // 1.25 s worth of movement. The distance therefore depends slightly on the frame rate.
    for (float progress = 0.0f; progress <= 1.0f;) {
        // Read again on each pass, since the routine resumes in a new frame with its own duration.
        const float deltaTime = engine::Time::DeltaTime();
        const engine::Vec3 step = m_moveDirection * m_moveSpeed * deltaTime;
        for (const engine::Ref<engine::GameObject>& object : m_moveObjects)
            if (object) object->transform().SetPosition(object->transform().position() + step);
        progress += deltaTime / m_moveTime;
        co_await engine::NextFrame();
    }
}

engine::Routine TriggerEvent::ParticlesRoutine() {
    co_await engine::WaitForSeconds(m_delayBeforePlayStopParticles);
    // Stopping comes last, so a system in both lists ends up stopped.
    LevelObjects::Play(m_playParticles);
    LevelObjects::Stop(m_stopParticles);
}

engine::Routine TriggerEvent::AnimationsRoutine() {
    co_await engine::WaitForSeconds(m_delayBeforePlayStopAnimations);
    // These players run their own default clip, unlike `m_specificClips`, where each entry names
    // the clip to play.
    for (const engine::Ref<engine::Animation>& animation : m_playAnimations)
        if (animation) animation->Play();
    for (const engine::Ref<engine::Animation>& animation : m_stopAnimations)
        if (animation) animation->Stop();
}

engine::Routine TriggerEvent::EventAudioRoutine() {
    co_await engine::WaitForSeconds(m_delayBeforeEventAudio);
    // Both sounds are named here; `m_eventAudio` is not passed on and serves as the condition for
    // starting this routine.
    LevelSounds::InterruptMusic(&MyAudioManager::Audio_EngineStartsAndFades, &MyAudioManager::Audio_DramaticEvent01);
}

// `m_activated` is left alone, so a one-shot trigger stays spent after a revive. Objects moved by
// a slide also keep their positions.
void TriggerEvent::Rewind() {
    Revert();
    // A player without a default clip has no first pose to sample and is skipped.
    for (const engine::Ref<engine::Animation>& animation : m_playAnimations)
        if (animation && animation->clip)
            engine::Animation::SampleClip(animation->gameObject(), *animation->clip, 0.0f);
    for (const engine::Ref<engine::Animation>& animation : m_stopAnimations)
        if (animation) animation->Play();
    for (const AnimationData& clip : m_specificClips) clip.Rewind();
}

}  // namespace tromble
