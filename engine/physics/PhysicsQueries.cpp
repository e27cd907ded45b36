// PhysicsWorld queries: ray and sphere casts (closest accepted hit) and exact overlap tests.
// Filtering happens twice: per Bullet object before the narrow phase (can any of its colliders
// pass?) and per collider on each hit, since a rigid body's solids may sit on different layers.
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Longest cast we trace; "infinite" casts are clamped to it.
constexpr float kMaxCastDistance = 1e6f;

// The conditions of one query, with the trigger choice already reduced to a plain bool by
// HitTriggers, so UseGlobal is settled before the query starts.
struct QueryFilter {
    std::uint32_t mask = kAllLayers;
    bool hitTriggers = true;

    // Coarse test on a whole Bullet object, whose pointer Bullet keeps in the proxy's
    // m_clientObject. A true result is provisional: Accept can still refuse the collider that was
    // actually hit.
    bool MayPass(const btBroadphaseProxy* proxy) const {
        return ObjectMayPassQuery(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, hitTriggers);
    }
    // Finds the collider behind a hit and applies the filter to it. Null means either that no
    // collider was resolved or that it failed the filter; callers treat both as no hit.
    const ColliderRecord* Accept(const btCollisionObject* object, const btCollisionShape* hitShape,
                                 int childIndex) const {
        const ColliderRecord* collider = ResolveCollider(object, hitShape, childIndex);
        return collider && PassesQuery(*collider, mask, hitTriggers) ? collider : nullptr;
    }
};

// For a compound shape Bullet reports the child's index in m_triangleIndex. Without shape info
// there is no child to name, which -1 stands for.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// The world normal of a hit whose normal Bullet may give in the object's frame.
btVector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorldSpace) {
    // A normal is a direction, so the object's rotation alone is applied, not its position.
    const btVector3 world = inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
    // Normalizing a near-zero vector would divide by almost zero, so it is returned as it is.
    return world.fuzzyZero() ? world : world.normalized();
}

// The closest accepted hit of a cast, shared by the ray and the sweep callbacks.
struct ClosestHit {
    QueryFilter filter;
    // Stays null until a hit is accepted; the casts test this to tell a miss from a hit.
    const ColliderRecord* collider = nullptr;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};

    // Keeps the hit when it passes the filter and lies closer than `closest`; returns the
    // closest fraction, as Bullet's callbacks must.
    btScalar Offer(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info, btScalar fraction,
                   const btVector3& hitPoint, const btVector3& hitNormal, bool normalInWorldSpace, btScalar& closest) {
        // A refused hit leaves `closest` alone, so colliders behind it can still be found. Offered
        // fractions 0.6, then 0.3 from a filtered layer, then 0.5, the result is 0.5. The
        // comparison is strict, so of two equal fractions the first offered stays.
        const ColliderRecord* hit = fraction < closest ? filter.Accept(object, nullptr, ChildIndex(info)) : nullptr;
        if (hit) {
            // `closest` refers to the callback's own m_closestHitFraction, so this both shortens
            // the remaining search for Bullet and stores the fraction the cast later turns into a
            // distance.
            closest = fraction;
            collider = hit;
            point = hitPoint;
            normal = WorldNormal(object, hitNormal, normalInWorldSpace);
        }
        return closest;
    }
};

struct ClosestRay final : btCollisionWorld::RayResultCallback {
    ClosestHit best;
    bool needsCollision(btBroadphaseProxy* proxy) const override { return best.filter.MayPass(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Bullet's ray result carries no hit point, so zero is passed and Raycast works the point
        // out from the fraction.
        return best.Offer(result.m_collisionObject, result.m_localShapeInfo, result.m_hitFraction, btVector3(0, 0, 0),
                          result.m_hitNormalLocal, normalInWorldSpace, m_closestHitFraction);
    }
};

struct ClosestSweep final : btCollisionWorld::ConvexResultCallback {
    ClosestHit best;
    bool needsCollision(btBroadphaseProxy* proxy) const override { return best.filter.MayPass(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Despite its name, m_hitPointLocal is in world space for a sweep, so it is stored without
        // conversion.
        return best.Offer(result.m_hitCollisionObject, result.m_localShapeInfo, result.m_hitFraction,
                          result.m_hitPointLocal, result.m_hitNormalLocal, normalInWorldSpace, m_closestHitFraction);
    }
};

// Gathers the ids of colliders that touch the probe. One collider can give several contact points
// and so several equal ids, which RunOverlap removes.
struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    const btCollisionObject* probe = nullptr;
    std::vector<ColliderId> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != probe && filter.MayPass(proxy);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // Bullet also reports points where the shapes are near but still apart; a positive
        // distance marks those. Exact touching, at 0, counts as overlap.
        if (point.getDistance() > 0) {
            return 0;
        }
        // Bullet may pass the probe as either side of the pair, so the wrapper and the child index
        // must be picked from the same, other side.
        const bool probeIsFirst = wrap0->getCollisionObject() == probe;
        const btCollisionObjectWrapper* other = probeIsFirst ? wrap1 : wrap0;
        const int index = probeIsFirst ? index1 : index0;
        if (const ColliderRecord* hit = filter.Accept(other->getCollisionObject(), other->getCollisionShape(), index)) {
            found.push_back(hit->id);
        }
        return 0;
    }
};

bool ValidCast(const Vec3& direction, float maxDistance, const char* what) {
    // Written as a negated comparison so that a NaN length is refused too. Infinity passes and is
    // clamped by the casts.
    if (!(glm::length(direction) > 1e-8f) || std::isnan(maxDistance)) {
        Log::Warning(std::string("Physics: ") + what + " with a zero direction or bad distance finds nothing");
        return false;
    }
    // A zero or negative distance finds nothing, without a warning.
    return maxDistance > 0.0f;
}

std::vector<ColliderId> RunOverlap(btCollisionWorld& world, btCollisionShape& shape, const btTransform& transform,
                                   const QueryFilter& filter) {
    // The probe lives on the stack and is not added to the world; contactTest needs it and `shape`
    // for the duration of the call.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(transform);
    OverlapCollector collector;
    collector.filter = filter;
    collector.probe = &probe;
    world.contactTest(&probe, collector);
    // std::unique removes adjacent duplicates, so the ids must be sorted first: 7, 3, 7 becomes 3,
    // 7. Sorting also makes the order independent of the order in which Bullet reports contacts.
    std::sort(collector.found.begin(), collector.found.end());
    collector.found.erase(std::unique(collector.found.begin(), collector.found.end()), collector.found.end());
    // A member of a local object is not moved implicitly on return, so without std::move the
    // vector would be copied.
    return std::move(collector.found);
}

}  // namespace

std::optional<CastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                             std::uint32_t layerMask, TriggerQuery triggers) const {
    if (!ValidCast(direction, maxDistance, "Raycast")) {
        return std::nullopt;
    }
    // An infinite distance would give an end point that is not finite. The fraction Bullet returns
    // refers to this clamped length, so the same value must be used to convert it back.
    const float distance = std::min(maxDistance, kMaxCastDistance);
    const Vec3 end = origin + glm::normalize(direction) * distance;
    ClosestRay callback;
    callback.best.filter = QueryFilter{layerMask, m_impl->HitTriggers(triggers)};
    m_impl->world->rayTest(ToBt(origin), ToBt(end), callback);
    if (!callback.best.collider) {
        return std::nullopt;
    }
    // With a distance of 50 and a hit fraction of 0.2, the ray travelled 10 units.
    const float travelled = callback.m_closestHitFraction * distance;
    return CastHit{callback.best.collider->id, origin + glm::normalize(direction) * travelled,
                   FromBt(callback.best.normal), travelled};
}

std::optional<CastHit> PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                                float maxDistance, std::uint32_t layerMask,
                                                TriggerQuery triggers) const {
    if (!ValidCast(direction, maxDistance, "SphereCast")) {
        return std::nullopt;
    }
    // Raycast repeats the direction and distance checks with the same arguments, which have
    // already passed here.
    if (!(radius > 0.0f)) {
        Log::Warning("Physics: SphereCast radius " + std::to_string(radius) + " is not positive; casting a ray");
        return Raycast(origin, direction, maxDistance, layerMask, triggers);
    }
    const float distance = std::min(maxDistance, kMaxCastDistance);
    const Vec3 end = origin + glm::normalize(direction) * distance;
    btSphereShape sphere(radius);
    ClosestSweep callback;
    callback.best.filter = QueryFilter{layerMask, m_impl->HitTriggers(triggers)};
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(end));
    m_impl->world->convexSweepTest(&sphere, from, to, callback, 0);
    if (!callback.best.collider) {
        return std::nullopt;
    }
    // The distance is how far the sphere's centre moved, while the point lies at the contact. A
    // sphere of radius 0.5 swept head-on at a wall 10 units away reports about 9.5.
    return CastHit{callback.best.collider->id, FromBt(callback.best.point), FromBt(callback.best.normal),
                   callback.m_closestHitFraction * distance};
}

std::vector<ColliderId> PhysicsWorld::OverlapSphere(const Vec3& centre, float radius, std::uint32_t layerMask,
                                                    TriggerQuery triggers) const {
    if (!(radius > 0.0f)) {
        Log::Warning("Physics: OverlapSphere radius " + std::to_string(radius) + " is not positive; finds nothing");
        return {};
    }
    btSphereShape sphere(radius);
    return RunOverlap(*m_impl->world, sphere, btTransform(btQuaternion::getIdentity(), ToBt(centre)),
                      QueryFilter{layerMask, m_impl->HitTriggers(triggers)});
}

std::vector<ColliderId> PhysicsWorld::OverlapCapsule(const Vec3& point0, const Vec3& point1, float radius,
                                                     std::uint32_t layerMask, TriggerQuery triggers) const {
    if (!(radius > 0.0f)) {
        Log::Warning("Physics: OverlapCapsule radius " + std::to_string(radius) + " is not positive; finds nothing");
        return {};
    }
    const Vec3 axis = point1 - point0;
    const float length = glm::length(axis);
    // With the cap centres together there is no axis to divide by its length, and the capsule is
    // just a sphere.
    if (length < 1e-6f) {
        return OverlapSphere(point0, radius, layerMask, triggers);
    }
    // Bullet's height is the distance between the cap centres, without the caps: points 2 apart
    // with radius 0.5 make a capsule 3 long overall.
    btCapsuleShape capsule(radius, length);  // along local Y
    // Bullet centres the capsule on its origin, so it is turned from up onto the axis and placed
    // midway between the two points.
    const Quat rotation = FromToRotation(Vectors::Up, axis / length);
    return RunOverlap(*m_impl->world, capsule, ToBt(Pose{(point0 + point1) * 0.5f, rotation}),
                      QueryFilter{layerMask, m_impl->HitTriggers(triggers)});
}

}  // namespace engine
