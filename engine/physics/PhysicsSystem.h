#pragma once
/// The physics of one World: its PhysicsWorld, the collider and rigid-body components that live
/// in it, and the frame-loop work that ties them together. Created on demand by the first
/// physics component (World::GetSystem<PhysicsSystem>()); each World has its own.
///
/// Each fixed step (World::FixedStep, after every FixedUpdate):
/// 1. transforms written by code since the last step are copied to the physics world: static
///    colliders move, kinematic bodies get a move (they push what they travel into), dynamic
///    bodies are teleported; re-parented colliders change body; scale and layer changes apply;
/// 2. PhysicsWorld::Step(fixedDeltaTime);
/// 3. dynamic bodies write their pose to their transforms (interpolated bodies do it each frame
///    after the routines, with the pose between the last two steps);
/// 4. the step's contact and trigger events are dispatched, in the physics world's order
///    (exits of pairs ended since the last step first, then by ascending collider ids).
///
/// Trigger pairs that no component would hear (no receiver on either side overrides a trigger
/// message) are left out of the physics world's narrow phase. A receiver added later is found
/// at the next sync; an overlap already there then enters for it.
///
/// Dispatch rules:
/// - Each event is delivered to side A's receivers, then to side B's. A side's receivers are
///   the components of its collider's object and, when the collider belongs to a body on
///   another object (a compound body), the components of the body's object: each component is
///   called once per event. Components are called whether or not they are enabled (so a script
///   can enable itself in response), but only on objects active in the hierarchy.
/// - Objects and components marked for destruction receive nothing more, though until they are
///   deleted at the end of the frame they still touch others, who are told about them.
/// - A collider that has been deleted ends its pairs silently: neither side hears an exit.
///   A disabled collider, or one on a deactivated object, still exists: the other side gets
///   its exits in the next step.
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"

#include <unordered_map>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;

class PhysicsSystem : public WorldSystem {
public:
    /// Starts from the project's physics settings (PhysicsProjectSettings) and layer names.
    PhysicsSystem();
    ~PhysicsSystem() override;

    /// The current World's physics system, made on first use; null when there is no World.
    static PhysicsSystem* Current();

    PhysicsWorld& world() { return m_world; }
    const PhysicsWorld& world() const { return m_world; }

    void FixedStep(float fixedDeltaTime) override;
    void AfterRoutines(float deltaTime) override;

    /// Copies transforms moved since the last sync to the physics world now. Steps and the
    /// Physics queries call it themselves; when no transform or layer changed anywhere since the
    /// last sync it costs nothing.
    void SyncTransforms();

    /// The component of a collider id of this world, or null.
    Collider* FindCollider(ColliderId id) const;

    // ----- Used by the components -----
    /// A collider came to life (Awake): it is attached and made, disabled until OnEnable.
    void AddCollider(Collider& collider);
    /// A collider is being destroyed: its pairs end without messages.
    void RemoveCollider(Collider& collider);
    /// Attaches `collider` to the nearest body up its parents (or makes it static) if that
    /// changed, and copies its shape, centre and layer when they changed (always with `force`).
    /// The body is looked up again only after a re-parenting; bodies that come and go re-attach
    /// their colliders themselves.
    void SyncCollider(Collider& collider, bool force = false);
    /// A Rigidbody became enabled: its body is made and the colliders below it join it.
    void AddBody(Rigidbody& body);
    /// A Rigidbody became disabled: its colliders move to the next body up (or become static)
    /// and its body is removed.
    void RemoveBody(Rigidbody& body);
    /// Copies a Rigidbody's transform to its body when it changed since the last sync.
    void SyncBody(Rigidbody& body);

private:
    Rigidbody* BodyFor(const Collider& collider) const;
    bool HearsTriggers(const Collider& collider, const Rigidbody* body) const;
    void FindNewTriggerListeners();
    Rigidbody* CurrentBodyOf(const Collider& collider) const;
    void Attach(Collider& collider, Rigidbody* body);
    void WriteBack(bool interpolated, float alpha);
    void DispatchEvents();
    void Deliver(const ContactEvent& event, bool sideA, Collider& self, Collider& other);
    void CollectReceivers(GameObject& object, bool stayEvent);

    PhysicsWorld m_world;
    std::unordered_map<std::uint64_t, Ref<Collider>> m_byUserData;  // collider InstanceId -> component
    std::vector<Collider*> m_colliders;                             // awake colliders, in the order they awoke
    std::vector<Rigidbody*> m_bodies;    // Rigidbodies with a body, in the order they were enabled
    std::vector<ContactEvent> m_events;  // copy of the step's events while dispatching
    std::vector<Ref<Component>> m_receivers;
    Collision m_collision;
    std::uint64_t m_syncedEpoch = ~0ull;      // Transform::ChangeEpoch() at the last full sync
    std::uint64_t m_syncedHierarchy = ~0ull;  // Transform::HierarchyEpoch() at the last full sync
    std::uint64_t m_syncedListeners = ~0ull;  // Component::TriggerListenersAdded() at the last sync
};

}  // namespace engine
