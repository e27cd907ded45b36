/*
 * Ties the object's life to the revive event: enabling subscribes and disabling drops the
 * subscription, so a revive does not destroy an object that is disabled.
 */
#include "game/player/DestroyOnRevive.h"

#include "engine/core/World.h"
#include "game/core/GameManager.h"

namespace tromble {

void DestroyOnRevive::OnEnable() {
    m_reviveSubscription = GameManager::OnRevive.Subscribe([this] { Destroy(); });
}

void DestroyOnRevive::OnDisable() { m_reviveSubscription.Reset(); }

void DestroyOnRevive::Destroy() { engine::Destroy(&gameObject()); }

void DestroyOnRevive::Reflect(engine::TypeBuilder<DestroyOnRevive>& type) {
    type.Operation("Destroy", &DestroyOnRevive::Destroy);
}
TROMBLE_COMPONENT(DestroyOnRevive);

}  // namespace tromble
