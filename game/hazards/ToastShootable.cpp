/*
 * Turns a flying toast into a harmless loose object at its first collision. `hasCollided` makes
 * the sequence run once: physics, sound, kill check, loss of the deadly component, then delayed
 * removal. A revive can remove the toast at any point while it is enabled.
 */
#include "game/hazards/ToastShootable.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "game/audio/MyAudioManager.h"
#include "game/core/GameManager.h"
#include "game/hazards/HazardContact.h"
#include "game/level/DeathObject.h"
#include "game/level/LevelSounds.h"

namespace tromble {

void ToastShootable::Reflect(engine::TypeBuilder<ToastShootable>& type) {
    type.Field("toastShootableRigid", &ToastShootable::toastShootableRigid)
        .Field("deathScript", &ToastShootable::deathScript);
}
TROMBLE_COMPONENT(ToastShootable);

void ToastShootable::OnEnable() {
    m_reviveSubscription = GameManager::OnRevive.Subscribe([this] { engine::Destroy(&gameObject()); });
}

void ToastShootable::OnDisable() { m_reviveSubscription.Reset(); }

void ToastShootable::OnCollisionEnter(const engine::Collision& collision) {
    if (hasCollided) return;
    hasCollided = true;
    if (engine::Rigidbody* body = toastShootableRigid.Get()) {
        body->SetUseGravity(true);
        body->SetDrag(DragAfterHit);
        body->SetConstraints(engine::RigidbodyConstraints::None);
    }
    LevelSounds::PlayAt(&MyAudioManager::Audio_ToastHit, transform().position());
    // Needs the deadly component, so it must run before the next line destroys it.
    HazardContact::KillIfPlayer(deathScript.Get(), collision);
    // Destroys only the component; the toast itself stays visible and keeps falling until
    // `DestroyObject` finishes its wait.
    if (DeathObject* deadly = deathScript.Get()) engine::Destroy(deadly);
    StartCoroutine(DestroyObject());
}

engine::Routine ToastShootable::DestroyObject() {
    co_await engine::WaitForSeconds(LifeAfterHit);
    engine::Destroy(&gameObject());
}

}  // namespace tromble
