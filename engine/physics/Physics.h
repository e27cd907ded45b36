#pragma once
/// Queries and settings of the current World's physics, as game code calls them
/// (Physics::Raycast(...)). Every query first copies transforms moved since the last step to
/// the physics world, so it sees objects where code put them.
///
/// Layer masks are bit masks of layers (engine::LayerMask::value). Trigger colliders are
/// reported as `triggers` says; UseGlobal follows queriesHitTriggers(). Casts give the closest
/// hit (a reported trigger blocks what lies behind it) and skip colliders containing the start;
/// overlaps list colliders in the order they were made in the physics world (stable from run
/// to run for the same scene).
#include <limits>
#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

using QueryTriggerInteraction = TriggerQuery;

class Physics {
public:
    /// Every layer but 2 ("Ignore Raycast"): the default mask of the queries.
    static constexpr std::uint32_t DefaultRaycastLayers = ~(1u << 2);
    static constexpr std::uint32_t AllLayers = kAllLayers;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// Closest collider along the ray within `maxDistance`; `hit` is filled when there is one.
    static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = Infinity,
                        std::uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Whether anything lies along the ray within `maxDistance`.
    static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = Infinity,
                        std::uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Closest collider met by a sphere of `radius` swept from `origin` along `direction`.
    static bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                           float maxDistance = Infinity, std::uint32_t layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Colliders overlapping the sphere.
    static std::vector<Collider*> OverlapSphere(const Vec3& centre, float radius, std::uint32_t layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Colliders overlapping the capsule whose cap centres are `point0` and `point1`.
    static std::vector<Collider*> OverlapCapsule(const Vec3& point0, const Vec3& point1, float radius,
                                                 std::uint32_t layerMask = AllLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Gravity of the current World, units/s^2.
    static Vec3 gravity();
    static void SetGravity(const Vec3& gravity);
    /// Whether queries asked with UseGlobal report triggers.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    /// Stops (or with `ignore` false, restores) contacts between layers `a` and `b` (0-31) in the
    /// current World.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    /// Copies transforms moved since the last step to the physics world now.
    static void SyncTransforms();
};

}  // namespace engine
