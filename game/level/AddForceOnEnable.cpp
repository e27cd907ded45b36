/*
 * Pushes a rigid body once per enabling, so switching the component off and on again repeats the
 * push. All the work is in OnEnable, and an unset body reference makes it do nothing.
 */
#include "game/level/AddForceOnEnable.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace tromble {

void AddForceOnEnable::Reflect(engine::TypeBuilder<AddForceOnEnable>& type) {
    type.Field("m_rigidBody", &AddForceOnEnable::m_rigidBody)
        .Field("m_AddRandomForce", &AddForceOnEnable::m_AddRandomForce)
        .Field("m_forceStrength", &AddForceOnEnable::m_forceStrength)
        .Field("m_forceDirection", &AddForceOnEnable::m_forceDirection);
}
TROMBLE_COMPONENT(AddForceOnEnable);

void AddForceOnEnable::OnEnable() {
    engine::Rigidbody* body = m_rigidBody.Get();
    if (!body) return;
    // The authored direction keeps its own length: (0, 2, 0) with strength 3 asks for an impulse
    // of 6 along the object's y axis.
    const engine::Vec3 direction = m_AddRandomForce ? engine::Vec3(engine::Random::Range(-1.0f, 1.0f),
                                                                   engine::Random::Range(-1.0f, 1.0f),
                                                                   engine::Random::Range(-1.0f, 1.0f))
                                                    : transform().TransformDirection(m_forceDirection);
    body->AddForce(direction * m_forceStrength, engine::ForceMode::Impulse);
}

}  // namespace tromble
