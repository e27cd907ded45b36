/*
 * Turns the player's first touch into a collected item: the trigger callback latches m_activated
 * and hands over to a coroutine, which waits, shows the effects and reports.
 */
#include "game/level/FindableObject.h"

#include "engine/physics/Collider.h"
#include "game/audio/MyAudioManager.h"
#include "game/level/LevelObjects.h"
#include "game/level/LevelRun.h"
#include "game/level/PropMission.h"
#include "game/player/SharedSound.h"

namespace tromble {

void FindableObject::Reflect(engine::TypeBuilder<FindableObject>& type) {
    type.Field("m_collectAnimation", &FindableObject::m_collectAnimation)
        .Field("m_collectParticle", &FindableObject::m_collectParticle)
        .Field("m_missionObjectType", &FindableObject::m_missionObjectType);
}
TROMBLE_COMPONENT(FindableObject);

void FindableObject::OnTriggerEnter(engine::Collider& other) {
    if (!LevelRun::IsPlayer(other) || m_activated) return;
    // Set before the coroutine starts, so touching the item again during the wait cannot start a
    // second report.
    m_activated = true;
    StartCoroutine(FindRoutine());
}

engine::Routine FindableObject::FindRoutine() {
    while (m_collectAnimation && m_collectAnimation->IsPlaying()) co_await engine::NextFrame();
    // Must come before the deactivation below, which would hide a burst still parented to this
    // object.
    LevelObjects::PlayDetachedBurst(m_collectParticle);
    SharedSound::PlayFlat(&MyAudioManager::Audio_Star_Collected_1);
    // The rest of this segment still runs after the object is deactivated.
    gameObject().SetActive(false);
    PropMission::Report(MissionType::Find, m_missionObjectType);
}

}  // namespace tromble
