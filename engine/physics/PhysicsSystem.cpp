/*
 * Keeps a World's collider and rigid-body components in step with its physics world. Each physics
 * object carries its component's InstanceId as user data, which is how events find their way back
 * to components. Before a step, SyncTransforms copies what changed, judged by change counts and
 * global epochs; after it, poses go back to the transforms and contact events go out to handlers.
 * Attach is where physics colliders are made, so joining or leaving a body means a new collider
 * with a new id. Handlers may destroy things, so delivery holds Refs and checks them again.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsProjectSettings.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

Vec3 AbsoluteScale(const Transform& transform) { return glm::abs(transform.lossyScale()); }

// An exact comparison is enough: CenterPose gives identical results for unchanged local poses, and
// a rotation stored as -q merely costs one extra SetCenter.
bool SamePose(const Pose& a, const Pose& b) { return a.position == b.position && a.rotation == b.rotation; }

// The collider's centre relative to its body (its world pose when static). Under a body it is
// composed from the local poses between the two, not taken back out of world poses: that would
// round differently at every pose of the body, and each new centre rebuilds the body's shape.
Pose CenterPose(const Collider& collider, const Vec3& localCenter, const Rigidbody* body) {
    const Transform& own = collider.transform();
    if (!body) return Pose{own.TransformPoint(localCenter), own.rotation()};
    const Transform& root = body->transform();
    Vec3 position = localCenter;
    Quat rotation = IdentityQuat();
    // Climbs from the collider's object to just below the body's. When both sit on one object the
    // loop does not run and the centre stays localCenter, unrotated.
    for (const Transform* at = &own; at && at != &root; at = at->parent()) {
        position = at->localPosition() + at->localRotation() * (at->localScale() * position);
        rotation = at->localRotation() * rotation;
    }
    // The body's scale comes last because a physics pose has none. A centre (0, 1, 0) on an
    // unrotated child at (1, 0, 0) with scale 2 becomes (1, 2, 0), and a body scale of 3 makes
    // that (3, 6, 0).
    return Pose{position * root.lossyScale(), rotation};
}

}  // namespace

PhysicsSystem::PhysicsSystem() : m_world(PhysicsProjectSettings::ForNewWorld()) { m_collision.contacts.resize(1); }

PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem* PhysicsSystem::Current() {
    World* world = World::Current();
    return world ? &world->GetSystem<PhysicsSystem>() : nullptr;
}

// The validity check comes first because reading the user data of an unknown id logs a warning; a
// stale id simply gives null.
Collider* PhysicsSystem::FindCollider(ColliderId id) const {
    if (!m_world.IsValid(id)) return nullptr;
    const auto found = m_byUserData.find(m_world.GetUserData(id));
    return found == m_byUserData.end() ? nullptr : found->second.Get();
}

// ---------------------------------------------------------------- colliders

void PhysicsSystem::AddCollider(Collider& collider) {
    collider.m_system = this;
    m_byUserData[collider.InstanceId()] = Ref<Collider>(&collider);
    m_colliders.push_back(&collider);
    Attach(collider, BodyFor(collider));
}

void PhysicsSystem::RemoveCollider(Collider& collider) {
    if (collider.m_id.IsValid() && m_world.IsValid(collider.m_id)) m_world.DestroyCollider(collider.m_id);
    collider.m_id = {};
    collider.m_body = {};
    collider.m_rigidbody.Reset();
    // With the entry gone, DispatchEvents drops events that still name this collider, so its pairs
    // end without messages.
    m_byUserData.erase(collider.InstanceId());
    std::erase(m_colliders, &collider);
}

// Searches the collider's own object first and then each parent, so the nearest body wins. A body
// counts only while it is registered here with a valid id, which is why AddBody sets the id and
// RemoveBody clears it before they look up bodies.
Rigidbody* PhysicsSystem::BodyFor(const Collider& collider) const {
    for (const Transform* at = &collider.transform(); at; at = at->parent()) {
        for (const auto& component : at->gameObject().components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            if (body && body->m_system == this && body->m_body.IsValid()) return body;
        }
    }
    return nullptr;
}

// The collider's attached body holds while no transform changed parent since the last sync.
Rigidbody* PhysicsSystem::CurrentBodyOf(const Collider& collider) const {
    // A hierarchy change since the last sync, or a collider not yet made, forces the full walk up
    // the parents; otherwise the cached Ref answers.
    if (Transform::HierarchyEpoch() != m_syncedHierarchy || !collider.m_id.IsValid()) return BodyFor(collider);
    return collider.m_rigidbody.Get();
}

// The receivers of the collider's events (see Deliver): its object's components and its body's.
bool PhysicsSystem::HearsTriggers(const Collider& collider, const Rigidbody* body) const {
    const auto hears = [](const GameObject& object) {
        return std::any_of(object.components().begin(), object.components().end(),
                           [](const auto& component) { return component->handlesTriggerEvents(); });
    };
    return hears(collider.gameObject()) || (body && hears(body->gameObject()));
}

// Listeners are only ever added here: a collider that lost its listener keeps its pairs.
void PhysicsSystem::FindNewTriggerListeners() {
    for (Collider* collider : m_colliders) {
        if (collider->m_syncedListened || !collider->m_id.IsValid()) continue;
        if (!HearsTriggers(*collider, collider->m_rigidbody.Get())) continue;
        collider->m_syncedListened = true;
        m_world.SetTriggerListened(collider->m_id, true);
    }
    m_syncedListeners = Component::TriggerListenersAdded();
}

void PhysicsSystem::Attach(Collider& collider, Rigidbody* body) {
    // The body of a physics collider is set when it is created, so changing body means destroying
    // the old collider and making another. The new id is higher than the existing ones, which also
    // moves it back in the event order.
    if (collider.m_id.IsValid() && m_world.IsValid(collider.m_id)) m_world.DestroyCollider(collider.m_id);
    const Transform& transform = collider.transform();
    ColliderDesc desc;
    desc.shape = collider.ScaledShape(AbsoluteScale(transform));
    desc.center = CenterPose(collider, collider.LocalCenter(), body);
    desc.isTrigger = collider.m_isTrigger;
    desc.enabled = collider.m_touching;
    desc.layer = collider.gameObject().layer();
    desc.material = collider.m_material;
    desc.userData = collider.InstanceId();
    desc.triggerListened = HearsTriggers(collider, body);
    collider.m_body = body ? body->m_body : BodyId{};
    collider.m_rigidbody = body ? Ref<Rigidbody>(body) : Ref<Rigidbody>();
    collider.m_id = m_world.CreateCollider(collider.m_body, desc);
    collider.m_syncedChange = transform.changeCount();
    collider.m_syncedCenter = desc.center;
    collider.m_syncedScale = AbsoluteScale(transform);
    collider.m_syncedLayer = desc.layer;
    collider.m_syncedListened = desc.triggerListened;
}

void PhysicsSystem::SyncCollider(Collider& collider, bool force) {
    const Transform& transform = collider.transform();
    const int layer = collider.gameObject().layer();
    // The layer is compared separately because it belongs to the game object and is not read from
    // the transform.
    if (!force && transform.changeCount() == collider.m_syncedChange && layer == collider.m_syncedLayer) return;
    Rigidbody* body = CurrentBodyOf(collider);
    const BodyId bodyId = body ? body->m_body : BodyId{};
    if (!collider.m_id.IsValid() || bodyId != collider.m_body) {
        Attach(collider, body);
        return;
    }
    collider.m_syncedChange = transform.changeCount();
    const Vec3 scale = AbsoluteScale(transform);
    if (force || scale != collider.m_syncedScale) {
        m_world.SetShape(collider.m_id, collider.ScaledShape(scale));
        collider.m_syncedScale = scale;
    }
    // The centre depends on scale too: doubling the scale of a body whose own collider is centred
    // at (0, 1, 0) changes the shape and also moves the centre to (0, 2, 0).
    const Pose center = CenterPose(collider, collider.LocalCenter(), body);
    if (force || !SamePose(center, collider.m_syncedCenter)) {
        m_world.SetCenter(collider.m_id, center);
        collider.m_syncedCenter = center;
    }
    if (layer != collider.m_syncedLayer) {
        m_world.SetLayer(collider.m_id, layer);
        collider.m_syncedLayer = layer;
    }
}

// ---------------------------------------------------------------- bodies

void PhysicsSystem::AddBody(Rigidbody& body) {
    const Transform& transform = body.transform();
    BodyDesc desc = body.m_desc;
    desc.pose = Pose{transform.position(), transform.rotation()};
    desc.userData = body.InstanceId();
    // The system and the id must both be set before the collider loop below, since BodyFor accepts
    // a body only when they are in place.
    body.m_system = this;
    body.m_body = m_world.CreateBody(desc);
    body.m_syncedChange = transform.changeCount();
    if (!body.isKinematic()) {
        m_world.SetVelocity(body.m_body, body.m_initialVelocity);
        m_world.SetAngularVelocity(body.m_body, body.m_initialAngularVelocity);
    }
    m_bodies.push_back(&body);
    for (Collider* collider : body.gameObject().GetComponentsInChildren<Collider>(true)) {
        // A collider with a nearer body between it and this one stays with that body.
        if (collider->m_system == this && BodyFor(*collider) == &body) Attach(*collider, &body);
    }
}

void PhysicsSystem::RemoveBody(Rigidbody& body) {
    const BodyId id = body.m_body;
    // Cleared first so that BodyFor passes over this body and finds the next one up, or none.
    body.m_body = {};
    std::erase(m_bodies, &body);
    // Index loop: attaching never adds or removes colliders, but keep clear of iterator rules.
    for (std::size_t i = 0; i < m_colliders.size(); ++i) {
        if (m_colliders[i]->m_body == id) Attach(*m_colliders[i], BodyFor(*m_colliders[i]));
    }
    // Destroyed only after its colliders have moved away, because DestroyBody deletes those still
    // attached.
    if (m_world.IsValid(id)) m_world.DestroyBody(id);
}

void PhysicsSystem::SyncBody(Rigidbody& body) {
    const Transform& transform = body.transform();
    // Without the count test every sync would write the transform over the body, and a SetPose on
    // a dynamic body is a teleport that wakes it.
    if (!body.m_body.IsValid() || transform.changeCount() == body.m_syncedChange) return;
    body.m_syncedChange = transform.changeCount();
    m_world.SetPose(body.m_body, Pose{transform.position(), transform.rotation()});
}

// ---------------------------------------------------------------- frame loop

void PhysicsSystem::SyncTransforms() {
    // Checked before the epoch test, because a new listener need not change any transform.
    if (Component::TriggerListenersAdded() != m_syncedListeners) FindNewTriggerListeners();
    // Read before the loops and stored after them, so a change made during the sync still counts
    // as new next time.
    const std::uint64_t epoch = Transform::ChangeEpoch();
    if (epoch == m_syncedEpoch) return;
    for (Rigidbody* body : m_bodies) SyncBody(*body);
    for (std::size_t i = 0; i < m_colliders.size(); ++i) SyncCollider(*m_colliders[i]);
    m_syncedEpoch = epoch;
    // Updated after the collider loop, where CurrentBodyOf compares against the old value to
    // notice re-parented colliders.
    m_syncedHierarchy = Transform::HierarchyEpoch();
}

void PhysicsSystem::FixedStep(float fixedDeltaTime) {
    SyncTransforms();
    m_world.Step(fixedDeltaTime);
    WriteBack(false, 1.0f);
    DispatchEvents();
}

void PhysicsSystem::AfterRoutines(float) {
    const World* world = World::Current();
    if (!world) return;
    const TimeState& time = world->Time();
    // How far the current time lies between the last two steps: an accumulator of 0.005 with a
    // step of 0.02 gives 0.25. A step length of zero gives 1, the latest pose.
    const float alpha = time.fixedDeltaTime > 0.0f
                            ? std::clamp(static_cast<float>(time.fixedAccumulator / time.fixedDeltaTime), 0.0f, 1.0f)
                            : 1.0f;
    WriteBack(true, alpha);
}

// Dynamic bodies show their simulated pose: the step's pose right after the step, or (with
// interpolation) the pose between the last two steps each frame.
void PhysicsSystem::WriteBack(bool interpolated, float alpha) {
    for (Rigidbody* body : m_bodies) {
        // Each dynamic body is written by just one of the two callers, chosen by its interpolate
        // flag. Kinematic bodies follow their transform, so nothing is written back to them.
        if (body->isKinematic() || body->m_desc.interpolate != interpolated) continue;
        const Pose pose = interpolated ? m_world.GetInterpolatedPose(body->m_body, alpha)
                                       : m_world.GetPose(body->m_body);
        body->WritePoseNow(pose);
    }
}

// ---------------------------------------------------------------- events

void PhysicsSystem::DispatchEvents() {
    // A copy: handlers may create and destroy colliders, which never touches this step's list,
    // but the copy keeps the loop independent of the world's buffers.
    m_events = m_world.Events();
    for (const ContactEvent& event : m_events) {
        const auto a = m_byUserData.find(event.userDataA);
        const auto b = m_byUserData.find(event.userDataB);
        // A collider removed since the step, perhaps by an earlier handler, has no entry, and the
        // event is dropped.
        if (a == m_byUserData.end() || b == m_byUserData.end()) continue;
        // Refs are copied out of the map because a handler may erase entries while Deliver runs.
        const Ref<Collider> colliderA = a->second;
        const Ref<Collider> colliderB = b->second;
        if (colliderA && colliderB) Deliver(event, true, *colliderA, *colliderB);
        // Both are tested again, since the first delivery may have destroyed either.
        if (colliderA && colliderB) Deliver(event, false, *colliderB, *colliderA);
    }
}

void PhysicsSystem::CollectReceivers(GameObject& object, bool stayEvent) {
    if (!object.activeInHierarchy() || object.destroyRequested()) return;
    // Stay events can repeat step after step while a pair touches, so components that do not
    // handle them are left out here.
    for (const auto& component : object.components())
        if (!stayEvent || component->handlesStayEvents()) m_receivers.emplace_back(component.get());
}

void PhysicsSystem::Deliver(const ContactEvent& event, bool sideA, Collider& self, Collider& other) {
    m_receivers.clear();
    const bool stayEvent = event.type == ContactEventType::CollisionStay || event.type == ContactEventType::TriggerStay;
    CollectReceivers(self.gameObject(), stayEvent);
    // The body's object is added only when it is a different one; otherwise its components would
    // hear the event twice.
    if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &self.gameObject())
        CollectReceivers(body->gameObject(), stayEvent);
    if (m_receivers.empty()) return;

    const Ref<Collider> otherRef(&other);
    m_collision.collider = &other;
    m_collision.gameObject = &other.gameObject();
    m_collision.transform = &other.transform();
    m_collision.rigidbody = other.attachedRigidbody();
    // The event is stored as side A sees it, so side B gets the opposite sign: (0, -3, 0) for A is
    // (0, 3, 0) for B. The normal below follows the same rule.
    m_collision.relativeVelocity = sideA ? event.relativeVelocity : -event.relativeVelocity;
    m_collision.contacts[0] = ContactPoint{event.point, sideA ? event.normalOnA : -event.normalOnA, &self, &other};

    // Each handler may change anything: receivers and the other collider are re-checked per call.
    for (const Ref<Component>& receiverRef : m_receivers) {
        Component* receiver = receiverRef.Get();
        if (!receiver || !otherRef) continue;
        // An earlier receiver may have destroyed or deactivated this one; CollectReceivers saw
        // only the state before the first call.
        if (receiver->destroyRequested() || receiver->gameObject().destroyRequested() ||
            !receiver->gameObject().activeInHierarchy())
            continue;
        switch (event.type) {
            case ContactEventType::CollisionEnter:
                receiver->OnCollisionEnter(m_collision);
                break;
            case ContactEventType::CollisionStay:
                receiver->OnCollisionStay(m_collision);
                break;
            case ContactEventType::CollisionExit:
                receiver->OnCollisionExit(m_collision);
                break;
            case ContactEventType::TriggerEnter:
                receiver->OnTriggerEnter(other);
                break;
            case ContactEventType::TriggerStay:
                receiver->OnTriggerStay(other);
                break;
            case ContactEventType::TriggerExit:
                receiver->OnTriggerExit(other);
                break;
        }
    }
}

}  // namespace engine
