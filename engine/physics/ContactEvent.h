#pragma once
/// Contact and trigger events reported after each physics step.
#include "engine/physics/PhysicsTypes.h"

#include <cstdint>

namespace engine {

enum class ContactEventType { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerStay, TriggerExit };

/// Human-readable name of an event type ("TriggerEnter", ...).
const char* ContactEventTypeName(ContactEventType type);

/// One event of one collider pair. The pair is stored with `colliderA` < `colliderB` (by id).
struct ContactEvent {
    ContactEventType type = ContactEventType::CollisionEnter;
    ColliderId colliderA;
    ColliderId colliderB;
    std::uint64_t userDataA = 0;  ///< The colliders' user data, kept even when one was removed.
    std::uint64_t userDataB = 0;
    /// World point of the first contact (the last one seen, for exits).
    Vec3 point{0.0f};
    /// Normal of the first contact as seen by A: pointing away from B, towards A.
    Vec3 normalOnA{0.0f};
    /// Magnitude of the two colliders' relative velocity at the contact point, taken at the start
    /// of the step (the speed of impact). 0 for exits.
    float relativeSpeed = 0.0f;
    /// The relative velocity itself: A's material minus B's at the contact point, units/s, at the
    /// start of the step. Zero for exits.
    Vec3 relativeVelocity{0.0f};

    bool Involves(ColliderId id) const { return colliderA == id || colliderB == id; }
    /// The other collider of the pair, for a receiver that is one of the two.
    ColliderId Other(ColliderId self) const { return self == colliderA ? colliderB : colliderA; }
    /// The contact normal as seen by `self`: pointing away from the other collider.
    Vec3 NormalFor(ColliderId self) const { return self == colliderA ? normalOnA : -normalOnA; }
};

/// Receives the events of each step, in the order of PhysicsWorld::Events(). Called at the end of
/// Step(); the listener may change the world (changes show in the next step), but not step it.
class ContactListener {
public:
    virtual ~ContactListener() = default;
    virtual void OnContactEvent(const ContactEvent& event) = 0;
};

}  // namespace engine
