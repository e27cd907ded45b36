/*
 * Turns the player's touch into a reward or a penalty and a mission report. The trigger calls
 * Collect, which plays the effects, hides the object, applies what m_type stands for and reports
 * to the mission last.
 */
#include "game/level/Collectible.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/audio/MyAudioManager.h"
#include "game/level/LevelObjects.h"
#include "game/level/LevelRun.h"
#include "game/level/PropMission.h"
#include "game/player/PlayerCharacter.h"
#include "game/player/SharedSound.h"
#include "game/progress/ResourceManager.h"

namespace tromble {

void Collectible::Reflect(engine::TypeBuilder<Collectible>& type) {
    type.Field("m_type", &Collectible::m_type)
        .Field("m_collectParticle", &Collectible::m_collectParticle)
        .Field("m_missionObjectType", &Collectible::m_missionObjectType)
        .Field("m_missionStarParent", &Collectible::m_missionStarParent)
        .Field("m_missionStarOffset", &Collectible::m_missionStarOffset);
}
TROMBLE_COMPONENT(Collectible);

void Collectible::Start() {
    m_missionStar = PropMission::CreateStar(MissionType::Collect, m_missionObjectType, transform(),
                                            m_missionStarParent.Get(), m_missionStarOffset);
}

void Collectible::OnTriggerEnter(engine::Collider& other) {
    if (LevelRun::IsPlayer(other)) Collect();
}

void Collectible::Collect() {
    // Played detached because the object is deactivated two lines below, which would hide a burst
    // still attached to it.
    LevelObjects::PlayDetachedBurst(m_collectParticle);
    SharedSound::PlayFlat(&MyAudioManager::Audio_CollectibleSugarCube01);
    gameObject().SetActive(false);
    if (m_type == Type::Snail) {
        // Halves the speed of the moment, not a fixed base speed; without a player the snail has
        // no effect.
        if (PlayerCharacter* player = LevelRun::Player()) player->SetRotationSpeed(player->RotationSpeed * 0.5f);
    } else {
        ResourceManager::AddSC(1);
        OnSugarCubeCollected.Invoke();
    }
    // Guards only the mission report; the effects and the reward above do not depend on it.
    if (m_activated) return;
    PropMission::Report(MissionType::Collect, m_missionObjectType);
    m_activated = true;
}

}  // namespace tromble
