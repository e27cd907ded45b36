#pragma once
/// Small value types of the physics world: handles, poses, boxes, modes and query results.
/// Units: world units, seconds, kilograms; linear velocity in units per second, angular velocity
/// in radians per second (a vector along the rotation axis, glm's rotation sense).
#include "engine/core/Math.h"

#include <cstdint>
#include <functional>

namespace engine {

inline constexpr int kPhysicsLayerCount = 32;
/// A mask with every layer set.
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

/// Handle of a rigid body. Ids grow from 1 and are never reused; 0 is "no body".
struct BodyId {
    std::uint32_t value = 0;
    bool IsValid() const { return value != 0; }
    friend bool operator==(BodyId, BodyId) = default;
    friend auto operator<=>(BodyId, BodyId) = default;
};

/// Handle of a collider. Ids grow from 1 and are never reused; 0 is "no collider".
/// Event and query orders are defined by these ids, so they follow creation order.
struct ColliderId {
    std::uint32_t value = 0;
    bool IsValid() const { return value != 0; }
    friend bool operator==(ColliderId, ColliderId) = default;
    friend auto operator<=>(ColliderId, ColliderId) = default;
};

/// Position and rotation in world space (or relative to a body, for collider centres).
struct Pose {
    Vec3 position{0.0f};
    Quat rotation = IdentityQuat();
};

/// Axis-aligned box in world space.
struct Aabb {
    Vec3 min{0.0f};
    Vec3 max{0.0f};
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

/// How a body moves. Static bodies never move by themselves and only change by pose writes;
/// kinematic bodies follow pose writes and push dynamic ones; dynamic bodies are simulated.
enum class BodyMotion { Static, Kinematic, Dynamic };

/// How AddForce / AddTorque interpret their vector.
/// Force: mass-dependent, spread over the next step (N). Acceleration: mass-independent,
/// spread over the next step (units/s^2). Impulse: mass-dependent, at once (N s).
/// VelocityChange: mass-independent, at once (units/s).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Axes a dynamic body may not move or turn along (world axes). Combine with |.
enum class BodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
    FreezePosition = 0x07,
    FreezeRotation = 0x38,
    FreezeAll = 0x3F,
};
inline BodyConstraints operator|(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
inline bool HasAny(BodyConstraints set, BodyConstraints flags) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flags)) != 0;
}

/// Whether a query reports trigger colliders. UseGlobal follows PhysicsSettings::queriesHitTriggers.
enum class TriggerQuery { UseGlobal, Ignore, Collide };

/// Closest hit of a ray or sphere cast.
struct CastHit {
    ColliderId collider;
    Vec3 point{0.0f};       ///< World point on the hit collider's surface.
    Vec3 normal{0.0f};      ///< Surface normal at the hit, pointing back towards the caster.
    float distance = 0.0f;  ///< Distance travelled along the cast direction.
};

}  // namespace engine

template <>
struct std::hash<engine::ColliderId> {
    std::size_t operator()(engine::ColliderId id) const noexcept { return id.value; }
};
template <>
struct std::hash<engine::BodyId> {
    std::size_t operator()(engine::BodyId id) const noexcept { return id.value; }
};
