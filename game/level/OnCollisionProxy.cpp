/*
 * Physics callbacks enter here, pass the shared ShouldTrigger filter and leave as events carrying
 * the original collider or collision. Nothing is stored, so a contact that arrives before anyone
 * subscribes is not replayed later.
 */
#include "game/level/OnCollisionProxy.h"

#include "engine/physics/Collider.h"
#include "game/level/LevelRun.h"
#include "game/level/TriggerableObject.h"

namespace tromble {

void OnCollisionProxy::Reflect(engine::TypeBuilder<OnCollisionProxy>& type) {
    type.Field("m_triggerType", &OnCollisionProxy::m_triggerType)
        .Field("m_identifierIndex", &OnCollisionProxy::m_identifierIndex);
}
TROMBLE_COMPONENT(OnCollisionProxy);

void OnCollisionProxy::OnTriggerEnter(engine::Collider& other) {
    if (OnTrigger.HasSubscribers() && ShouldTrigger(other.gameObject())) OnTrigger.Invoke(other);
}

void OnCollisionProxy::OnCollisionEnter(const engine::Collision& collision) {
    // The order matters: the other object may be null and is dereferenced for the filter only
    // after the check.
    if (OnCollision.HasSubscribers() && collision.gameObject && ShouldTrigger(*collision.gameObject))
        OnCollision.Invoke(collision);
}

bool OnCollisionProxy::ShouldTrigger(const engine::GameObject& object) const {
    switch (m_triggerType) {
        case TriggerType::Any:
            return true;
        case TriggerType::Player:
            return object.CompareTag(LevelRun::PlayerTag);
        case TriggerType::IdentifierIndex:
            return TriggerableObject::IsAccepted(object, {m_identifierIndex});
    }
    // Reached only when the stored value matches none of the enumerators; such a proxy announces
    // nothing.
    return false;
}

}  // namespace tromble
