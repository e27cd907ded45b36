/*
 * Sets the velocity of bodies once, as they enter the trigger; nothing holds them to it while they
 * stay inside.
 */
#include "game/level/ChangeVelocityOnArea.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/LevelObjects.h"

namespace tromble {

void ChangeVelocityOnArea::Reflect(engine::TypeBuilder<ChangeVelocityOnArea>& type) {
    type.Field("m_velocity", &ChangeVelocityOnArea::m_velocity)
        .Field("m_ignoreObjects", &ChangeVelocityOnArea::m_ignoreObjects);
}
TROMBLE_COMPONENT(ChangeVelocityOnArea);

void ChangeVelocityOnArea::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (LevelObjects::Contains(m_ignoreObjects, object)) return;
    // Replaces the old velocity instead of adding to it, so the speed at entry has no influence.
    if (auto* body = object.GetComponent<engine::Rigidbody>()) body->SetVelocity(m_velocity);
}

}  // namespace tromble
