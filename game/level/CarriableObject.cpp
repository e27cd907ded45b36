/*
 * Walking into the trigger leads to StartCarry, which hands the object to the player and starts a
 * coroutine that places it anew each frame. The player ends this through EndCarry, which stops the
 * coroutine and destroys the object. m_canBePickedUp gates every pick-up, while m_activated only
 * keeps the trigger from starting a second one.
 */
#include "game/level/CarriableObject.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/audio/MyAudioManager.h"
#include "game/level/LevelObjects.h"
#include "game/level/LevelRun.h"
#include "game/player/PlayerCharacter.h"
#include "game/player/SharedSound.h"

namespace tromble {

void CarriableObject::Reflect(engine::TypeBuilder<CarriableObject>& type) {
    type.Field("m_enabledOnStart", &CarriableObject::m_enabledOnStart)
        .Field("m_carryOffset", &CarriableObject::m_carryOffset)
        .Field("m_hideObjects", &CarriableObject::m_hideObjects)
        .Field("m_highlightParticle", &CarriableObject::m_highlightParticle)
        .Field("m_rotateWithPlayer", &CarriableObject::m_rotateWithPlayer)
        .Field("m_scaleFactor", &CarriableObject::m_scaleFactor)
        .Field("m_hoverHeight", &CarriableObject::m_hoverHeight)
        .Field("m_hoverSpeed", &CarriableObject::m_hoverSpeed)
        .Field("m_customEventOnCarry", &CarriableObject::m_customEventOnCarry);
    type.Operation("SetPickable", &CarriableObject::SetPickable)
        .Operation("StartCarry", &CarriableObject::StartCarry)
        .Operation("EndCarry", &CarriableObject::EndCarry);
}
TROMBLE_COMPONENT(CarriableObject);

// Overwrites the flag, so a SetPickable call counts only once Start has run.
void CarriableObject::Start() { m_canBePickedUp = m_enabledOnStart; }

void CarriableObject::Update() {
    engine::ParticleSystem* highlight = m_highlightParticle.Get();
    if (!highlight || !m_canBePickedUp) return;
    const PlayerCharacter* player = LevelRun::Player();
    // Stops the effect while anything is carried, since StartCarry would refuse this object then.
    // The IsPlaying test keeps Play from being called again on a running effect.
    if (player && player->IsCarryingObject) highlight->Stop();
    else if (!highlight->IsPlaying()) highlight->Play();
}

void CarriableObject::OnTriggerEnter(engine::Collider& other) {
    // A refused StartCarry leaves m_activated false, so a later entry tries again.
    if (LevelRun::IsPlayer(other) && !m_activated) StartCarry();
}

void CarriableObject::SetPickable(bool pickable) { m_canBePickedUp = pickable; }

void CarriableObject::StartCarry() {
    PlayerCharacter* player = LevelRun::Player();
    // Every refusal comes before the first change, so a refused call has no side effects.
    if (!player || !LevelRun::IsState(GameState::Ingame) || player->IsCarryingObject || !m_canBePickedUp) return;
    player->StartCarry(this);
    SharedSound::PlayFlat(&MyAudioManager::Audio_SpinnerTick);
    m_activated = true;
    LevelObjects::SetActive(m_hideObjects, false);
    transform().SetPosition(player->transform().position());
    // Multiplies the present scale: (2, 2, 2) with the default factor 0.5 becomes (1, 1, 1).
    transform().SetLocalScale(transform().localScale() * m_scaleFactor);
    // The effect may sit on this very object: only the effect goes.
    if (engine::ParticleSystem* highlight = m_highlightParticle.Get()) engine::Destroy(highlight);
    // The handle is kept so that EndCarry can stop this routine.
    m_follow = StartCoroutine(FollowRoutine());
    m_customEventOnCarry.Invoke();
}

void CarriableObject::EndCarry() {
    StopCoroutine(m_follow);
    engine::Destroy(&gameObject());
}

// Has no end of its own; it runs until it is stopped from outside.
engine::Routine CarriableObject::FollowRoutine() {
    for (;;) {
        FollowPlayer();
        co_await engine::NextFrame();
    }
}

void CarriableObject::FollowPlayer() {
    const PlayerCharacter* player = LevelRun::Player();
    if (!player) return;
    const engine::Transform& target = player->transform();
    // The factor 0.5 makes m_hoverHeight the full span of the bobbing: a height of 1 swings
    // between -0.5 and +0.5.
    const float bob = 0.5f * m_hoverHeight * std::sin(engine::Time::TimeSinceLevelLoad() * m_hoverSpeed);
    // The offset is added along world axes, so it does not swing round when the player turns, even
    // with m_rotateWithPlayer.
    transform().SetPosition(target.position() + m_carryOffset + engine::Vec3(0.0f, bob, 0.0f));
    if (m_rotateWithPlayer) {
        // Only the yaw comes from the player; the object keeps its own x and z angles.
        const engine::Vec3 angles = transform().eulerAngles();
        transform().SetEulerAngles(engine::Vec3(angles.x, target.eulerAngles().y, angles.z));
    }
}

}  // namespace tromble
