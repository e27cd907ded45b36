/*
 * Runs the end of a walking level, from the frozen cage to the completed level. While enabled, the
 * goal listens to the animation relay, whose announcement leads to Trigger. Trigger latches
 * m_activated, throws the cage parts outward and starts EndRoutine, which waits and then completes
 * the level through the mission report and the game manager. The sound and effect hooks stand
 * apart from this path and change none of its state.
 */
#include "game/level/LevelGoal.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/audio/MyAudioManager.h"
#include "game/core/GameManager.h"
#include "game/level/LevelSounds.h"
#include "game/level/PropMission.h"
#include "game/player/AnimationEventProxy.h"

namespace tromble {

void LevelGoal::Reflect(engine::TypeBuilder<LevelGoal>& type) {
    type.Field("m_physicObjects", &LevelGoal::m_physicObjects)
        .Field("m_animProxy", &LevelGoal::m_animProxy)
        .Field("m_goalWinAnimation", &LevelGoal::m_goalWinAnimation)
        .Field("m_heartParticles", &LevelGoal::m_heartParticles)
        .Field("m_DustParticle01", &LevelGoal::m_DustParticle01)
        .Field("m_goalFireworksParticle01", &LevelGoal::m_goalFireworksParticle01)
        .Field("m_goalFireworksParticle02", &LevelGoal::m_goalFireworksParticle02)
        .Field("m_goalFireworksParticle03", &LevelGoal::m_goalFireworksParticle03)
        .Field("m_friends", &LevelGoal::m_friends);
    // Trigger is registered as well, so content can set the goal off directly, without the relay.
    type.Operation("Trigger", &LevelGoal::Trigger)
        .Operation("Disable", &LevelGoal::Disable)
        .Operation("PlaySoundWohoo", &LevelGoal::PlaySoundWohoo)
        .Operation("PlaySoundBreakCage", &LevelGoal::PlaySoundBreakCage)
        .Operation("PlayDustParticle", &LevelGoal::PlayDustParticle)
        .Operation("PlaySoundPlayerCharge", &LevelGoal::PlaySoundPlayerCharge)
        .Operation("PlayFireworks01", &LevelGoal::PlayFireworks01)
        .Operation("PlayFireworks02", &LevelGoal::PlayFireworks02)
        .Operation("PlayFireworks03", &LevelGoal::PlayFireworks03);
}
TROMBLE_COMPONENT(LevelGoal);

void LevelGoal::Start() {
    for (const engine::Ref<engine::Rigidbody>& part : m_physicObjects)
        if (part) part->SetIsKinematic(true);
    ShowOneFriend();
}

void LevelGoal::ShowOneFriend() {
    // An empty list has no valid index to draw, so the goal then simply shows nobody.
    if (m_friends.empty()) return;
    for (const engine::Ref<engine::GameObject>& friendObject : m_friends)
        if (friendObject) friendObject->SetActive(false);
    // The result is used directly as an index, which relies on the upper bound being exclusive:
    // with 3 friends the draw gives 0, 1 or 2.
    const int chosen = engine::Random::Range(0, static_cast<int>(m_friends.size()));
    if (engine::GameObject* friendObject = m_friends[static_cast<std::size_t>(chosen)].Get())
        friendObject->SetActive(true);
}

void LevelGoal::OnEnable() {
    // The relay's announcement is class-wide: the goal listens while it is enabled.
    m_proxySubscription = AnimationEventProxy::OnEventPlayed.Subscribe([this] { Trigger(); });
}

// Dropping the subscription here keeps the relay from calling into a disabled goal; OnEnable
// subscribes again.
void LevelGoal::OnDisable() { Disable(); }

void LevelGoal::Disable() { m_proxySubscription.Reset(); }

void LevelGoal::Trigger() {
    if (m_activated) return;
    m_activated = true;
    // Normalizing makes the distance exactly ExplosionDistance: a goal at (10, 0, 4) facing (0, 0,
    // 1) gets its centre at (10, 0, 7).
    const engine::Vec3 centre = transform().position() + glm::normalize(transform().forward()) * ExplosionDistance;
    for (const engine::Ref<engine::Rigidbody>& part : m_physicObjects) {
        if (!part) continue;
        // A kinematic body ignores forces, so it has to become dynamic before the push.
        part->SetIsKinematic(false);
        part->AddExplosionForce(ExplosionStrength, centre, ExplosionRadius);
    }
    StartCoroutine(EndRoutine());
}

engine::Routine LevelGoal::EndRoutine() {
    co_await engine::WaitForSeconds(CompletionDelay);
    if (engine::Animation* animation = m_goalWinAnimation.Get()) animation->Play();
    if (engine::GameObject* hearts = m_heartParticles.Get()) hearts->SetActive(true);
    // The report goes out before the manager is told, so it has already been made when the
    // completion code runs.
    PropMission::Report(MissionType::FinishLevel, MissionSubType::None);
    if (GameManager* manager = GameManager::Instance()) manager->OnLevelCompleted();
}

void LevelGoal::PlaySoundWohoo() { SharedSound::PlayFlat(&MyAudioManager::Audio_AxeWhoosh); }

void LevelGoal::PlaySoundBreakCage() {
    LevelSounds::PlayAt(&MyAudioManager::Audio_GoalBreak, transform().position());
    // The dust belongs to this hook, so an animation event for the breaking cage needs no separate
    // dust event at the same moment.
    PlayDustParticle();
}

void LevelGoal::PlayDustParticle() {
    if (engine::ParticleSystem* dust = m_DustParticle01.Get()) dust->Play();
}

void LevelGoal::PlaySoundPlayerCharge() {
    LevelSounds::PlayAt(&MyAudioManager::Audio_GoalCheer, transform().position());
}

void LevelGoal::PlayFireworks01() { PlayFireworks(&MyAudioManager::Audio_GoalFireworks01, m_goalFireworksParticle01); }

void LevelGoal::PlayFireworks02() { PlayFireworks(&MyAudioManager::Audio_GoalFireworks02, m_goalFireworksParticle02); }

void LevelGoal::PlayFireworks03() { PlayFireworks(&MyAudioManager::Audio_GoalFireworks03, m_goalFireworksParticle03); }

// Shared body of the three fireworks hooks. The sound plays even when no effect is assigned.
void LevelGoal::PlayFireworks(LevelSounds::CatalogueClip clip, const engine::Ref<engine::ParticleSystem>& effect) {
    LevelSounds::PlayAt(clip, transform().position());
    if (engine::ParticleSystem* system = effect.Get()) system->Play();
}

}  // namespace tromble
