/*
 * Breaks an object when the player touches it in the way m_type demands. Collisions and trigger
 * entries both go to Trigger, which checks who touched it and whether the player was dashing, then
 * calls Break. Break plays the explosion, tells listeners, reports to the mission and may hide the
 * object. Start prepares the explosion and the mission star that Break uses.
 */
#include "game/level/DestroyableObject.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/level/LevelRun.h"
#include "game/level/PropMission.h"
#include "game/player/PlayerCharacter.h"

namespace tromble {

void DestroyableObject::Reflect(engine::TypeBuilder<DestroyableObject>& type) {
    type.Field("m_type", &DestroyableObject::m_type)
        .Field("m_missionObjectType", &DestroyableObject::m_missionObjectType)
        .Field("m_missionStarParent", &DestroyableObject::m_missionStarParent)
        .Field("m_missionStarOffset", &DestroyableObject::m_missionStarOffset)
        .Field("m_destroyOnBreak", &DestroyableObject::m_destroyOnBreak)
        .Field("m_explosionEffectPrefab", &DestroyableObject::m_explosionEffectPrefab);
    type.Operation("Trigger", &DestroyableObject::Trigger).Operation("Break", &DestroyableObject::Break);
}
TROMBLE_COMPONENT(DestroyableObject);

void DestroyableObject::Start() {
    // The explosion is created ahead as a child, so it moves with the object and Break only has to
    // play it. Without a prefab, breaking shows no explosion.
    if (m_explosionEffectPrefab) {
        m_explosionEffect = engine::Ref<ExplosionEffect>(
            engine::Instantiate(m_explosionEffectPrefab, transform().position(), engine::IdentityQuat(), &transform()));
    }
    m_missionStar = PropMission::CreateStar(MissionType::Dash, m_missionObjectType, transform(),
                                            m_missionStarParent.Get(), m_missionStarOffset);
}

void DestroyableObject::OnCollisionEnter(const engine::Collision& collision) { Trigger(collision.gameObject); }

void DestroyableObject::OnTriggerEnter(engine::Collider& other) { Trigger(&other.gameObject()); }

void DestroyableObject::Trigger(engine::GameObject* object) {
    // Accepts null, and anything not tagged as the player is ignored.
    if (!object || !object->CompareTag(LevelRun::PlayerTag)) return;
    const PlayerCharacter* player = LevelRun::Player();
    // A missing player counts as not dashing, so OnlySpecial refuses while OnlyTouch lets the
    // break through.
    const bool dashing = player && player->InSpecial;
    // A dashing player breaks All and OnlySpecial but not OnlyTouch; a walking one breaks All and
    // OnlyTouch but not OnlySpecial.
    switch (m_type) {
        case DestroyType::All:
            break;
        case DestroyType::OnlyTouch:
            if (dashing) return;
            break;
        case DestroyType::OnlySpecial:
            if (!dashing) return;
            break;
    }
    Break();
}

// As a level event this skips the tag and dash checks of Trigger.
void DestroyableObject::Break() {
    if (ExplosionEffect* effect = m_explosionEffect.Get()) effect->Play();
    // Listeners are called before the object is deactivated below, so this call does not hand them
    // an object already hidden by it.
    OnDestroy.Invoke(*this);
    PropMission::ReportStarredOnce(MissionType::Dash, m_missionObjectType, m_missionStar, m_activated);
    // Without m_destroyOnBreak the object stays in place, and a further touch runs Break again.
    if (m_destroyOnBreak) gameObject().SetActive(false);
}

}  // namespace tromble
