#pragma once
/// Shape descriptions of colliders, in the collider's own frame (before its centre pose).
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsTypes.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace engine {

/// Box of full size `size` (not half extents), centred on the collider's centre.
struct BoxShape {
    Vec3 size{1.0f};
};

struct SphereShape {
    float radius = 0.5f;
};

/// Capsule along one local axis (0 = X, 1 = Y, 2 = Z). `height` is the full length including
/// both caps; a height below 2 * radius gives a sphere.
struct CapsuleShape {
    float radius = 0.5f;
    float height = 2.0f;
    int axis = 1;
};

/// Triangle mesh: `indices` holds three vertex indices per triangle. On a static collider it is
/// used as it is; on a moving body's solid collider its convex hull is used instead.
struct MeshShape {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
};

using ColliderShape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape>;

/// Description of a new collider.
struct ColliderDesc {
    ColliderShape shape = BoxShape{};
    /// Pose relative to the body (or the world pose of a collider without a body).
    Pose center;
    bool isTrigger = false;
    bool enabled = true;
    int layer = 0;
    /// Whether anyone hears this collider's trigger events. A trigger pair where neither side
    /// is heard is dropped before the narrow phase and reports nothing; triggers never push, so
    /// nothing else changes.
    bool triggerListened = true;
    /// Surface of the collider; none: the world's default (PhysicsSettings::defaultMaterial).
    std::optional<PhysicMaterial> material;
    /// Opaque value for the caller (typically what maps the collider back to its component).
    std::uint64_t userData = 0;
};

}  // namespace engine
