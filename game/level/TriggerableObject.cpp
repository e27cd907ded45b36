/*
 * Applies the configured trigger and kinematic settings once at start, and answers for trigger
 * volumes whether an object's identifier is on their list.
 */
#include "game/level/TriggerableObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace tromble {

void TriggerableObject::Reflect(engine::TypeBuilder<TriggerableObject>& type) {
    type.Field("m_identifierIndex", &TriggerableObject::m_identifierIndex)
        .Field("m_isTrigger", &TriggerableObject::m_isTrigger)
        .Field("m_isKinematic", &TriggerableObject::m_isKinematic);
}
TROMBLE_COMPONENT(TriggerableObject);

void TriggerableObject::Start() {
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetIsTrigger(m_isTrigger);
    else engine::Log::Warning("TriggerableObject on '" + name() + "' has no collider");
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(m_isKinematic);
    else engine::Log::Warning("TriggerableObject on '" + name() + "' has no rigid body");
}

// An object without the component is refused, whatever the list. With identifiers {2, 5}, an index
// of 5 is accepted and 3 is not; an empty list accepts nothing.
bool TriggerableObject::IsAccepted(const engine::GameObject& object, const std::vector<int>& identifiers) {
    const auto* triggerable = object.GetComponent<TriggerableObject>();
    return triggerable &&
           std::find(identifiers.begin(), identifiers.end(), triggerable->m_identifierIndex) != identifiers.end();
}

}  // namespace tromble
