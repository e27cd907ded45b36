/*
 * Handles the launch, flight and first impact of a thrown body. Both launch routes end in
 * `FinishLaunch`, which sets `m_launched` so that `Start` can tell whether a caller launched it
 * first. `m_collided` splits its life in two: `FixedUpdate` pushes only while it is false, and
 * `OnCollisionEnter` runs `FirstCollision` once. Without a rigid body the pushes are skipped,
 * while timed removal, the kill check and the custom events still work.
 */
#include "game/hazards/Projectile.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "game/core/GameManager.h"
#include "game/hazards/HazardContact.h"
#include "game/level/DeathObject.h"

namespace tromble {

void Projectile::Reflect(engine::TypeBuilder<Projectile>& type) {
    type.Field("m_shootOnStart", &Projectile::m_shootOnStart)
        .Field("m_shootingForce", &Projectile::m_shootingForce)
        .Field("m_shootingUpForce", &Projectile::m_shootingUpForce)
        .Field("m_constantForce", &Projectile::m_constantForce)
        .Field("m_angularVelocity", &Projectile::m_angularVelocity)
        .Field("m_destroyAfter", &Projectile::m_destroyAfter)
        .Field("m_destroyAfterSeconds", &Projectile::m_destroyAfterSeconds)
        .Field("m_multiplyVelocityOnCollision", &Projectile::m_multiplyVelocityOnCollision)
        .Field("m_disableDeathObjectOnCollision", &Projectile::m_disableDeathObjectOnCollision)
        .Field("m_customEvents", &Projectile::m_customEvents);
    type.Operation("ShootDefault", &Projectile::ShootDefault);
}
TROMBLE_COMPONENT(Projectile);

void Projectile::Awake() { m_rb = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>()); }

void Projectile::OnEnable() {
    // The handler captures `this`, so the subscription must not outlive the enabled component;
    // `OnDisable` drops it.
    m_reviveSubscription = GameManager::OnRevive.Subscribe([this] { engine::Destroy(&gameObject()); });
}

void Projectile::OnDisable() { m_reviveSubscription.Reset(); }

void Projectile::Start() {
    // Without the `m_launched` check, a projectile already launched by its spawner would get a
    // second impulse here.
    if (m_shootOnStart && !m_launched) ShootDefault();
}

void Projectile::ShootDefault() {
    ShootWithForce(transform().forward() * m_shootingForce + engine::Vectors::Up * m_shootingUpForce);
}

void Projectile::ShootWithForce(const engine::Vec3& force) {
    if (engine::Rigidbody* body = m_rb.Get()) body->AddForce(force, engine::ForceMode::Impulse);
    FinishLaunch();
}

void Projectile::FinishLaunch() {
    m_launched = true;
    const float spin = m_angularVelocity;
    // Each axis is drawn separately, so the bound is not the total rate: with 3 per axis the
    // combined spin can approach 5.2 (the root of 27).
    const engine::Vec3 angular(engine::Random::Range(-spin, spin), engine::Random::Range(-spin, spin),
                               engine::Random::Range(-spin, spin));
    if (engine::Rigidbody* body = m_rb.Get()) body->SetAngularVelocity(angular);
    if (m_destroyAfter) engine::Destroy(&gameObject(), m_destroyAfterSeconds);
}

void Projectile::FixedUpdate() {
    if (m_collided) return;
    if (engine::Rigidbody* body = m_rb.Get()) body->AddForce(m_constantForce, engine::ForceMode::Acceleration);
}

void Projectile::OnCollisionEnter(const engine::Collision& collision) {
    if (!m_collided) FirstCollision(collision);
    m_customEvents.Invoke();
}

void Projectile::FirstCollision(const engine::Collision& collision) {
    m_collided = true;
    // Must come before the disarming below, because the kill depends on the death object still
    // being armed.
    HazardContact::KillIfPlayer(m_disableDeathObjectOnCollision.Get(), collision);
    if (DeathObject* deadly = m_disableDeathObjectOnCollision.Get()) deadly->Disable();
    if (engine::Rigidbody* body = m_rb.Get()) {
        // Scales the velocity the body has at this moment: a factor of 0.5 turns 8 into 4, and 0
        // leaves it to drop from rest under the gravity enabled next.
        body->SetVelocity(body->velocity() * m_multiplyVelocityOnCollision);
        body->SetUseGravity(true);
    }
}

}  // namespace tromble
