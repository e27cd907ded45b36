#pragma once
/// What a component's OnCollisionEnter / Stay / Exit receives: the other side of one collider
/// pair, seen from the receiver. Pointers are valid during the call (and, destruction being
/// deferred, until the end of the frame); keep Ref handles to hold on to them longer.
#include "engine/core/Math.h"

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// One contact point of a collision.
struct ContactPoint {
    Vec3 point{0.0f};                   ///< World position of the contact.
    Vec3 normal{0.0f};                  ///< Unit normal pointing away from the other collider, towards this one.
    Collider* thisCollider = nullptr;   ///< The receiver's collider of the pair.
    Collider* otherCollider = nullptr;  ///< The other collider of the pair.
};

struct Collision {
    Collider* collider = nullptr;      ///< The other collider.
    GameObject* gameObject = nullptr;  ///< The other collider's object.
    Transform* transform = nullptr;    ///< The other collider's transform.
    Rigidbody* rigidbody = nullptr;    ///< The body the other collider is attached to, or null (static).
    /// Velocity of the receiver's material relative to the other's at the contact, taken at the
    /// start of the step (the speed of impact), units/s. Zero for exits.
    Vec3 relativeVelocity{0.0f};
    /// The first contact of the pair (the last one seen, for exits).
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
};

}  // namespace engine
