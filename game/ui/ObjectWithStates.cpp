/*
 * Applies one ready flag to two lists of objects, with opposite effect, skipping empty references.
 */
#include "game/ui/ObjectWithStates.h"

namespace tromble {
namespace {

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& ref : objects)
        if (engine::GameObject* object = ref.Get()) object->SetActive(active);
}

}  // namespace

void ObjectWithStates::SetReadiness(bool ready) {
    // The ready list goes first, so an object in both lists ends up as the second call sets it:
    // hidden when ready is true.
    SetAllActive(m_stateReadyObjects, ready);
    SetAllActive(m_stateNotReadyObjects, !ready);
}

void ObjectWithStates::Reflect(engine::TypeBuilder<ObjectWithStates>& type) {
    type.Field("m_stateReadyObjects", &ObjectWithStates::m_stateReadyObjects)
        .Field("m_stateNotReadyObjects", &ObjectWithStates::m_stateNotReadyObjects);
    type.Operation("SetReadiness", &ObjectWithStates::SetReadiness);
}
TROMBLE_COMPONENT(ObjectWithStates);

}  // namespace tromble
