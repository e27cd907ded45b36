/*
 * Kills the player on touch and adds sound and camera shake. Die holds the whole sequence, and
 * both the trigger and level events can start it.
 */
#include "game/level/DeathObject.h"

#include "engine/physics/Collider.h"
#include "game/audio/MyAudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/level/LevelRun.h"
#include "game/player/PlayerCharacter.h"
#include "game/player/SharedSound.h"

namespace tromble {

void DeathObject::Reflect(engine::TypeBuilder<DeathObject>& type) {
    type.Field("m_causeOfDeath", &DeathObject::m_causeOfDeath)
        .Field("m_cameraShakeValues", &DeathObject::m_cameraShakeValues);
    type.Operation("Disable", &DeathObject::Disable).Operation("Die", &DeathObject::Die);
}
TROMBLE_COMPONENT(DeathObject);

void DeathObject::OnTriggerEnter(engine::Collider& other) {
    // m_active is asked here and not in Die, so it governs the trigger alone.
    if (LevelRun::IsPlayer(other) && m_active) Die();
}

void DeathObject::Disable() { m_active = false; }

void DeathObject::Die() {
    // Returns before the sound and the shake too, so a finished level shows no sign of a kill.
    if (LevelRun::IsState(GameState::LevelEnd)) return;
    if (PlayerCharacter* player = LevelRun::Player()) player->Die(m_causeOfDeath);
    const AudioClipData* sting = SharedSound::Get(&MyAudioManager::Audio_DramaticEvent01);
    // A missing or invalid clip skips only the sound; the shake still follows.
    if (sting && sting->IsValid()) SharedSound::PlayFlat(sting);
    if (CameraManager* camera = CameraManager::Instance()) camera->Shake(m_cameraShakeValues);
}

}  // namespace tromble
