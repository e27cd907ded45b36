/*
 * Kicks its rigid body upwards and spins it on each new collision with something other than
 * ground. No flag limits it to one hit, so later collisions kick again.
 */
#include "game/level/AddAngularForceOnCollision.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace tromble {

TROMBLE_COMPONENT(AddAngularForceOnCollision);

void AddAngularForceOnCollision::Start() { m_rb = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>()); }

void AddAngularForceOnCollision::OnCollisionEnter(const engine::Collision& collision) {
    engine::Rigidbody* body = m_rb.Get();
    // A contact without a collider counts as not ground.
    if (!body || (collision.collider && collision.collider->CompareTag("Ground"))) return;
    // `Force` mode depends on mass: over a 0.02 s step, 250 adds 5 to the upward speed of a mass
    // of 1, but 2.5 for a mass of 2.
    body->AddForce(engine::Vectors::Up * UpwardForce, engine::ForceMode::Force);
    body->AddTorque(engine::Vectors::Forward * Torque, engine::ForceMode::Acceleration);
}

}  // namespace tromble
