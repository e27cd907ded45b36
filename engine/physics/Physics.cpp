/*
 * Forwards static physics calls from game code to the physics of the current World. A query passes
 * through three stages: SyncedSystem finds the system and brings its transforms up to date, the
 * world answers in collider ids, and FillHit or Components turns those ids into Collider pointers.
 * Setters take the same synced route, while the getters read the settings directly and have a
 * fallback answer without a World. No state is kept here, so the system is looked up afresh on
 * every call.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {

// The current World's physics with its transforms synced, or null (logged) without a World.
PhysicsSystem* SyncedSystem(const char* operation) {
    PhysicsSystem* system = PhysicsSystem::Current();
    if (!system) {
        Log::Error(std::string("Physics.") + operation + " called without a World");
        return nullptr;
    }
    system->SyncTransforms();
    return system;
}

// Resolves the id of a cast to its component and fills `hit` from both. Returns false for an empty
// cast and for an id with no component, and then leaves `hit` as the caller passed it.
bool FillHit(const PhysicsSystem& system, const std::optional<CastHit>& cast, RaycastHit& hit) {
    Collider* collider = cast ? system.FindCollider(cast->collider) : nullptr;
    if (!collider) return false;
    hit = RaycastHit{cast->point,           cast->normal, cast->distance, collider, collider->attachedRigidbody(),
                     &collider->transform()};
    return true;
}

std::vector<Collider*> Components(const PhysicsSystem& system, const std::vector<ColliderId>& ids) {
    std::vector<Collider*> colliders;
    colliders.reserve(ids.size());
    // An id without a component is dropped, so the result can be shorter than `ids`; the order of
    // the rest is kept.
    for (ColliderId id : ids)
        if (Collider* collider = system.FindCollider(id)) colliders.push_back(collider);
    return colliders;
}

}  // namespace

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsSystem* system = SyncedSystem("Raycast");
    // The && stops at a null system, so without a World the result is false and `hit` stays
    // untouched.
    return system &&
           FillHit(*system, system->world().Raycast(origin, direction, maxDistance, layerMask, triggers), hit);
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit, float maxDistance,
                         std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsSystem* system = SyncedSystem("SphereCast");
    return system &&
           FillHit(*system, system->world().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers),
                   hit);
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& centre, float radius, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsSystem* system = SyncedSystem("OverlapSphere");
    if (!system) return {};
    return Components(*system, system->world().OverlapSphere(centre, radius, layerMask, triggers));
}

std::vector<Collider*> Physics::OverlapCapsule(const Vec3& point0, const Vec3& point1, float radius,
                                               std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsSystem* system = SyncedSystem("OverlapCapsule");
    if (!system) return {};
    return Components(*system, system->world().OverlapCapsule(point0, point1, radius, layerMask, triggers));
}

Vec3 Physics::gravity() {
    PhysicsSystem* system = PhysicsSystem::Current();
    // Without a World the answer is the built-in default of a fresh PhysicsSettings, not the
    // project's setting, and nothing is logged.
    return system ? system->world().Settings().gravity : PhysicsSettings{}.gravity;
}

void Physics::SetGravity(const Vec3& gravity) {
    if (PhysicsSystem* system = SyncedSystem("SetGravity")) system->world().SetGravity(gravity);
}

bool Physics::queriesHitTriggers() {
    PhysicsSystem* system = PhysicsSystem::Current();
    return system ? system->world().Settings().queriesHitTriggers : PhysicsSettings{}.queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsSystem* system = SyncedSystem("SetQueriesHitTriggers")) system->world().SetQueriesHitTriggers(hit);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // The matrix stores who collides, hence the negation: `ignore` true clears the pair.
    if (PhysicsSystem* system = SyncedSystem("IgnoreLayerCollision")) system->world().SetLayerCollision(a, b, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    PhysicsSystem* system = PhysicsSystem::Current();
    // False without a World. LayersCollide is false for a layer outside 0-31, so such a layer
    // reads as ignored here.
    return system && !system->world().Settings().LayersCollide(a, b);
}

// SyncedSystem does the whole job, so its returned pointer is dropped.
void Physics::SyncTransforms() { SyncedSystem("SyncTransforms"); }

}  // namespace engine
