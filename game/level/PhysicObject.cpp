/*
 * Start records the pose and launches ArmRoutine, which opens the m_canAct gate after the delay.
 * OnCollisionEnter passes accepted contacts to Kick or straight to StartCooldown, and the
 * cool-down closes and reopens the same gate. Mission reports from both the kick and the hard-hit
 * path meet in ReportMissionProgress, where m_activated lets only the first one through. Rewind
 * runs from the revive subscription, which exists only while the component is enabled.
 */
#include "game/level/PhysicObject.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/core/GameManager.h"
#include "game/level/LevelObjects.h"
#include "game/level/LevelRun.h"
#include "game/level/PropMission.h"

namespace tromble {

void PhysicObject::Reflect(engine::TypeBuilder<PhysicObject>& type) {
    type.Field("m_rewindOnRevive", &PhysicObject::m_rewindOnRevive)
        .Field("m_objectsToHideOnCollision", &PhysicObject::m_objectsToHideOnCollision)
        .Field("m_objectsToShowOnCollision", &PhysicObject::m_objectsToShowOnCollision)
        .Field("m_impactMultiplier", &PhysicObject::m_impactMultiplier)
        .Field("m_collisionAudio", &PhysicObject::m_collisionAudio)
        .Field("m_minDelayBetweenAudioClips", &PhysicObject::m_minDelayBetweenAudioClips)
        .Field("m_missionObjectType", &PhysicObject::m_missionObjectType)
        .Field("m_missionStarParent", &PhysicObject::m_missionStarParent)
        .Field("m_missionStarOffset", &PhysicObject::m_missionStarOffset)
        .Field("m_unparentTransformsOnCollision", &PhysicObject::m_unparentTransformsOnCollision)
        .Field("m_customEventsOnCollision", &PhysicObject::m_customEventsOnCollision);
}
TROMBLE_COMPONENT(PhysicObject);

void PhysicObject::Start() {
    m_rb = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    m_startPos = transform().position();
    m_startRot = transform().rotation();
    StartCoroutine(ArmRoutine());
}

void PhysicObject::OnEnable() {
    if (m_rewindOnRevive) m_reviveSubscription = GameManager::OnRevive.Subscribe([this] { Rewind(); });
}

void PhysicObject::OnDisable() { m_reviveSubscription.Reset(); }

engine::Routine PhysicObject::ArmRoutine() {
    co_await engine::WaitForSeconds(ArmDelay);
    m_canAct = true;
    // The star is placed from the prop's position after the delay, so a prop that settles in that
    // time has its star above where it came to rest.
    m_missionStar = PropMission::CreateStar(MissionType::Physics, m_missionObjectType, transform(),
                                            m_missionStarParent.Get(), m_missionStarOffset);
}

void PhysicObject::OnCollisionEnter(const engine::Collision& collision) {
    if (!m_canAct) return;
    LevelObjects::SetActive(m_objectsToHideOnCollision, false);
    LevelObjects::SetActive(m_objectsToShowOnCollision, true);
    if (collision.collider && LevelRun::IsPlayer(*collision.collider)) Kick(collision);
    else StartCooldown();
    // The comparison is strict, so exactly 3 does not report. A fast kick gets here after Kick has
    // already reported; the second call then changes nothing.
    if (glm::length(collision.relativeVelocity) > HardHitSpeed) ReportMissionProgress();
}

void PhysicObject::Kick(const engine::Collision& collision) {
    // The parts keep their world pose when detached, and this happens before the impulse, so they
    // stay behind when the prop flies off.
    for (const engine::Ref<engine::Transform>& part : m_unparentTransformsOnCollision)
        if (part) part->SetParent(nullptr, true);
    ReportMissionProgress();
    m_customEventsOnCollision.Invoke();
    StartCooldown();
    const engine::Vec3 playerPosition = LevelRun::PlayerObject(*collision.collider).transform().position();
    const engine::Vec3 away = transform().position() - playerPosition;
    // Normalising makes the push independent of distance, and the length check avoids dividing by
    // zero when both positions coincide. With the prop at (3, 0, 4) from the player and a
    // multiplier of 2, the impulse is (1.2, 0, 1.6).
    if (engine::Rigidbody* body = m_rb.Get(); body && glm::length(away) > 0.0f)
        body->AddForce(glm::normalize(away) * m_impactMultiplier, engine::ForceMode::Impulse);
}

void PhysicObject::StartCooldown() {
    const auto& sets = m_collisionAudio.Sets;
    const bool hasClip = std::any_of(sets.begin(), sets.end(), [](const AudioClipData& set) { return set.IsValid(); });
    // Without a valid clip the gate stays open and every contact is accepted. The custom events of
    // a kick run before this point and may have deactivated the object, so its active state is
    // checked before a coroutine is started.
    if (!hasClip || !m_canAct || !gameObject().activeInHierarchy()) return;
    StartCoroutine(CooldownRoutine());
}

engine::Routine PhysicObject::CooldownRoutine() {
    m_canAct = false;
    co_await engine::WaitForSeconds(m_minDelayBetweenAudioClips);
    m_canAct = true;
}

void PhysicObject::ReportMissionProgress() {
    PropMission::ReportStarredOnce(MissionType::Physics, m_missionObjectType, m_missionStar, m_activated);
}

void PhysicObject::Rewind() {
    // A prop with a body is moved through the body, which also clears its velocity so it does not
    // carry on flying from the start pose.
    if (engine::Rigidbody* body = m_rb.Get()) {
        body->SetPosition(m_startPos);
        body->SetRotation(m_startRot);
        body->SetVelocity(engine::Vec3(0.0f));
    } else {
        transform().SetPositionAndRotation(m_startPos, m_startRot);
    }
    // The lists return to fixed states, the first shown and the second hidden, whatever they were
    // before the collision.
    LevelObjects::SetActive(m_objectsToHideOnCollision, true);
    LevelObjects::SetActive(m_objectsToShowOnCollision, false);
}

}  // namespace tromble
