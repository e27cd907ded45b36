/*
 * Animates one wheel and tracks its contact. The car sets a steering target that Update eases
 * towards, and calls RotateThroughSpeed itself for the spin.
 */
#include "game/racing/CarWheel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace tromble {

void CarWheel::Reflect(engine::TypeBuilder<CarWheel>& type) {
    type.Field("m_position", &CarWheel::m_position)
        .Field("m_rotateParent", &CarWheel::m_rotateParent)
        .Field("m_turnSpeed", &CarWheel::m_turnSpeed);
}
TROMBLE_COMPONENT(CarWheel);

void CarWheel::Start() {
    if (auto* mesh = GetComponentInChildren<engine::MeshRenderer>()) m_tireMesh = &mesh->transform();
    m_turnTarget = 180.0f;
}

void CarWheel::Update() {
    if (m_position != Position::Front || !m_rotateParent) return;
    engine::Vec3 angles = m_rotateParent->localEulerAngles();
    // Covers a share of the remaining angle each frame: at rate 10 and 0.02 s the share is 0.2, so
    // from 180 towards 205 the yaw goes to 185, then 189.
    angles.y = engine::Lerp(angles.y, m_turnTarget, m_turnSpeed * engine::Time::DeltaTime());
    m_rotateParent->SetLocalEulerAngles(angles);
}

void CarWheel::RotateThroughSpeed(float speed) {
    if (!m_tireMesh) return;
    // Multiplying on the right turns the tyre about its own z axis, whatever its present rotation.
    m_tireMesh->SetLocalRotation(m_tireMesh->localRotation() * engine::Euler(0.0f, 0.0f, speed));
}

void CarWheel::OnCollisionEnter(const engine::Collision&) { IsGrounded = true; }
void CarWheel::OnCollisionStay(const engine::Collision&) { IsGrounded = true; }
void CarWheel::OnCollisionExit(const engine::Collision&) { IsGrounded = false; }

}  // namespace tromble
