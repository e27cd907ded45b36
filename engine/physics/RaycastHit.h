#pragma once
/// Result of Physics::Raycast and Physics::SphereCast.
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vec3 point{0.0f};                ///< World point on the hit collider's surface.
    Vec3 normal{0.0f};               ///< Surface normal at the hit, pointing back towards the caster.
    float distance = 0.0f;           ///< Distance travelled along the cast direction.
    Collider* collider = nullptr;    ///< The collider hit (valid until the end of the frame).
    Rigidbody* rigidbody = nullptr;  ///< The body that collider is attached to, or null.
    Transform* transform = nullptr;  ///< The hit collider's transform.
};

}  // namespace engine
