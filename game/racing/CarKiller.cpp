/*
 * Releases a car when the player enters the trigger and hides it again on revive. OnEnable records
 * the position that Rearm restores, and the revive subscription lasts from OnEnable to OnDisable.
 */
#include "game/racing/CarKiller.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/level/LevelRun.h"

namespace tromble {

void CarKiller::Reflect(engine::TypeBuilder<CarKiller>& type) {
    type.Field("m_carKillerAnim", &CarKiller::m_carKillerAnim).Field("m_car", &CarKiller::m_car);
}
TROMBLE_COMPONENT(CarKiller);

void CarKiller::OnEnable() {
    // Taken again at each enable, so the return point is wherever the object stands at that
    // moment.
    m_startPos = transform().position();
    m_reviveSubscription = GameManager::OnRevive.Subscribe([this] { Rearm(); });
}

void CarKiller::OnDisable() { m_reviveSubscription.Reset(); }

void CarKiller::OnTriggerEnter(engine::Collider& other) {
    if (!LevelRun::IsPlayer(other)) return;
    // The car is activated before the clip starts, so it is already active when playback begins.
    if (engine::GameObject* car = m_car.Get()) car->SetActive(true);
    if (engine::Animation* anim = m_carKillerAnim.Get()) anim->Play();
}

void CarKiller::Rearm() {
    if (engine::GameObject* car = m_car.Get()) car->SetActive(false);
    transform().SetPosition(m_startPos);
    if (engine::Animation* anim = m_carKillerAnim.Get()) anim->Stop();
}

}  // namespace tromble
