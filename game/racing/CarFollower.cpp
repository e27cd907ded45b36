/*
 * Moves an object forward each frame once Initialize has been called, until its z reaches the end
 * distance. Two flags steer this: m_hasBeenInitialized lets Update move the object, and
 * m_isFinished blocks both Update and the revive handler for good. The revive event can shift the
 * object at other times, through a subscription held while the component is enabled.
 */
#include "game/racing/CarFollower.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/level/LevelRun.h"
#include "game/player/PlayerCharacter.h"

namespace tromble {

void CarFollower::Reflect(engine::TypeBuilder<CarFollower>& type) {
    type.Field("m_audioSource", &CarFollower::m_audioSource)
        .Field("m_movingObject", &CarFollower::m_movingObject)
        .Field("m_animation", &CarFollower::m_animation)
        .Field("m_endDistance", &CarFollower::m_endDistance)
        .Field("m_speed", &CarFollower::m_speed);
    type.Operation("Initialize", &CarFollower::Initialize);
}
TROMBLE_COMPONENT(CarFollower);

void CarFollower::OnEnable() {
    // The handler captures this, so the subscription is kept in a member and reset in OnDisable.
    m_reviveSubscription = GameManager::OnRevive.Subscribe([this] { MoveBehindPlayer(); });
}

void CarFollower::OnDisable() { m_reviveSubscription.Reset(); }

void CarFollower::Initialize() {
    m_hasBeenInitialized = true;
    if (engine::AudioSource* audio = m_audioSource.Get()) audio->Play();
}

void CarFollower::Update() {
    engine::GameObject* moving = m_movingObject.Get();
    if (!m_hasBeenInitialized || m_isFinished || !moving) return;
    engine::Transform& body = moving->transform();
    // The test comes before the step, so the last step may carry the object slightly past the end:
    // at speed 10 and a 0.02 s frame, by less than 0.2 units when it faces along z.
    if (body.position().z < m_endDistance) {
        body.SetPosition(body.position() + body.forward() * (engine::Time::DeltaTime() * m_speed));
        return;
    }
    m_hasBeenInitialized = false;
    Finished();
}

void CarFollower::Finished() {
    m_isFinished = true;
    if (engine::AudioSource* audio = m_audioSource.Get()) audio->Stop();
    if (engine::Animation* anim = m_animation.Get()) anim->Stop();
}

void CarFollower::MoveBehindPlayer() {
    engine::GameObject* moving = m_movingObject.Get();
    const PlayerCharacter* player = LevelRun::Player();
    if (m_isFinished || !moving || !player) return;
    const engine::Vec3 at = moving->transform().position();
    // Only z changes, so the object keeps its lane and height: a player at z 100 puts it at z 70.
    moving->transform().SetPosition({at.x, at.y, player->transform().position().z - kReviveDistanceBehind});
}

}  // namespace tromble
