#pragma once
/// Something thrown: a body launched once with an impulse, pushed by a constant acceleration
/// until it first hits something, then left to gravity.
///
/// - Launch: `ShootDefault` (forward × `m_shootingForce` + world up × `m_shootingUpForce`) or
///   `ShootWithForce` (an explicit impulse); either gives a random spin of up to
///   `m_angularVelocity` per axis and, with `m_destroyAfter`, removes the object
///   `m_destroyAfterSeconds` later. With `m_shootOnStart` it launches itself at start unless it
///   was launched already (a spawner may launch it on the line after making it).
/// - Every fixed step before the first collision `m_constantForce` is added as an acceleration.
/// - Every collision fires `m_customEvents`. The first one also scales the velocity by
///   `m_multiplyVelocityOnCollision`, switches gravity on and disarms
///   `m_disableDeathObjectOnCollision`; when that first contact is the player and the death
///   object is still armed, it kills first, so a hit counts even when the solid contact is
///   reported before the deadly volume's.
/// - A revive removes the projectile: nothing thrown before a death is still flying after it.
#include "engine/content/EventList.h"
#include "engine/core/Event.h"
#include "engine/physics/Rigidbody.h"

namespace tromble {

class DeathObject;

class Projectile : public engine::Component {
public:
    bool m_shootOnStart = true;
    /// Forward impulse of the default launch.
    float m_shootingForce = 0.0f;
    /// World-up impulse of the default launch.
    float m_shootingUpForce = 0.0f;
    /// Acceleration added every fixed step until the first collision.
    engine::Vec3 m_constantForce{0.0f};
    /// Bound of the random spin per axis (radians per second).
    float m_angularVelocity = 0.0f;
    bool m_destroyAfter = true;
    float m_destroyAfterSeconds = 10.0f;
    /// Velocity factor applied at the first collision.
    float m_multiplyVelocityOnCollision = 1.0f;
    /// Disarmed at the first collision (optional).
    engine::Ref<DeathObject> m_disableDeathObjectOnCollision;
    /// Fired at every collision.
    engine::EventList m_customEvents;

    /// Run time.
    engine::Ref<engine::Rigidbody> m_rb;
    bool m_collided = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void ShootDefault();
    void ShootWithForce(const engine::Vec3& force);

    static void Reflect(engine::TypeBuilder<Projectile>& type);

private:
    void FinishLaunch();
    void FirstCollision(const engine::Collision& collision);

    bool m_launched = false;
    engine::Subscription m_reviveSubscription;
};

}  // namespace tromble
