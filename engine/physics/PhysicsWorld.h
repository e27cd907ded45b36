#pragma once
/// The physics world: rigid bodies, colliders, layers, queries and contact events, over Bullet.
///
/// Bodies and colliders are plain handles carrying an opaque `userData`; nothing here knows about
/// game objects. Units: world units, seconds, kilograms; angular velocity in radians per second.
///
/// Rules worth knowing:
/// - A collider belongs to one body or to none (then it is static and its centre is its world
///   pose). A body may hold several colliders. Colliders of one body never touch each other.
/// - Two colliders touch when each one's layer is in the other's collision mask
///   (PhysicsSettings::LayersCollide), they are on different bodies, and not both are static.
///   Two solid colliders also need a dynamic body on one side: kinematic against static or
///   kinematic produces nothing. A trigger touches anything allowed above, so a kinematic body
///   reaches static triggers, and a trigger on a kinematic body reaches other triggers.
///   A trigger pair also needs a side whose trigger events are heard (ColliderDesc::
///   triggerListened); pairs that would report to nobody never reach the narrow phase.
/// - Sleeping bodies still meet static colliders that come to them: a static collider that is
///   created, enabled or moved (its centre, or its static body's pose) wakes the dynamic bodies
///   around it, so a trigger moved onto a body at rest enters it, and exits when it moves away.
/// - Triggers never push. Dynamic bodies frozen in every axis behave as immovable but still
///   report collisions (with kinematic bodies too).
/// - A body's centre of mass is the volume-weighted mean of the centres of its solid colliders
///   (the body origin when it has none); forces without a point act there.
/// - Step() runs one fixed step, then reports events (Events() and the listener), see
///   ContactEvent.h and the rules at the top of ContactTracker.cpp. Disabling, removing or
///   destroying a collider ends its pairs: their exits lead the next step's events.
/// - Query results: casts give the closest hit; overlaps list colliders by ascending id.
/// - Friction and bounciness come from the two colliders' materials, combined per contact by
///   the rules of PhysicMaterial.h.
#include "engine/physics/ColliderShape.h"
#include "engine/physics/ContactEvent.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsTypes.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// Description of a new body.
struct BodyDesc {
    BodyMotion motion = BodyMotion::Dynamic;
    Pose pose;
    float mass = 1.0f;  ///< kg, > 0; used while dynamic.
    bool useGravity = true;
    float drag = 0.0f;          ///< Linear drag, 1/s: v *= 1 / (1 + drag * dt) each step.
    float angularDrag = 0.05f;  ///< Angular drag, 1/s, same rule.
    BodyConstraints constraints = BodyConstraints::None;
    float maxAngularSpeed = 7.0f;  ///< rad/s.
    bool interpolate = false;
    bool continuousCollision = false;
    std::uint64_t userData = 0;
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(const PhysicsSettings& settings = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // ----- Settings -----
    const PhysicsSettings& Settings() const;
    /// Replaces every setting; colliders are re-filtered against the new layer matrix.
    void ApplySettings(const PhysicsSettings& settings);
    void SetGravity(const Vec3& gravity);
    void SetQueriesHitTriggers(bool hit);
    /// Sets both directions of the layer matrix for `a` and `b` and re-filters the colliders.
    void SetLayerCollision(int a, int b, bool collide);

    // ----- Bodies -----
    /// Creates a body without colliders. A mass <= 0 is logged and replaced by 1.
    BodyId CreateBody(const BodyDesc& desc);
    /// Destroys a body and its colliders (their pairs end with exits in the next step).
    void DestroyBody(BodyId body);
    bool IsValid(BodyId body) const;
    BodyMotion GetMotion(BodyId body) const;
    /// Switches a non-static body between kinematic and dynamic. The body starts the new mode at
    /// rest. Logged and ignored on a static body.
    void SetKinematic(BodyId body, bool kinematic);
    bool IsKinematic(BodyId body) const;
    /// Whether a dynamic body is asleep (at rest, not simulated until something wakes it).
    /// Kinematic and static bodies never sleep.
    bool IsSleeping(BodyId body) const;
    /// Wakes a sleeping dynamic body; forces, velocity and pose writes wake bodies by themselves.
    void WakeUp(BodyId body);
    void SetMass(BodyId body, float mass);
    float GetMass(BodyId body) const;
    void SetUseGravity(BodyId body, bool use);
    bool GetUseGravity(BodyId body) const;
    void SetDrag(BodyId body, float drag);
    float GetDrag(BodyId body) const;
    void SetAngularDrag(BodyId body, float drag);
    float GetAngularDrag(BodyId body) const;
    void SetConstraints(BodyId body, BodyConstraints constraints);
    BodyConstraints GetConstraints(BodyId body) const;
    /// Linear velocity, units/s. Frozen axes read 0 and ignore writes. Zero for static bodies.
    void SetVelocity(BodyId body, const Vec3& velocity);
    Vec3 GetVelocity(BodyId body) const;
    /// Angular velocity, rad/s, world axes; clamped to the body's max angular speed.
    void SetAngularVelocity(BodyId body, const Vec3& velocity);
    Vec3 GetAngularVelocity(BodyId body) const;
    /// Velocity of the body's material at a world point, units/s.
    Vec3 GetPointVelocity(BodyId body, const Vec3& point) const;
    /// Upper bound of the angular speed, rad/s (>= 0).
    void SetMaxAngularSpeed(BodyId body, float radiansPerSecond);
    float GetMaxAngularSpeed(BodyId body) const;
    void SetInterpolation(BodyId body, bool interpolate);
    bool GetInterpolation(BodyId body) const;
    void SetContinuousCollision(BodyId body, bool enabled);
    bool GetContinuousCollision(BodyId body) const;
    /// Pose after the last step (or the last write).
    Pose GetPose(BodyId body) const;
    /// Pose to draw at `alpha` (0-1) of the way from the last step to the next: with
    /// interpolation on, between the poses before and after the last step; otherwise GetPose().
    Pose GetInterpolatedPose(BodyId body, float alpha) const;
    /// Writes the pose. On a kinematic body this is a move: the next step gives it the velocity
    /// that covers the distance, so it pushes and reports contacts with what it moves into. On
    /// dynamic and static bodies it is a teleport. Colliders follow at once (for queries).
    void SetPose(BodyId body, const Pose& pose);
    /// Centre of mass in world space.
    Vec3 GetCenterOfMass(BodyId body) const;
    std::uint64_t GetUserData(BodyId body) const;
    /// The body's colliders, by ascending id.
    std::vector<ColliderId> GetColliders(BodyId body) const;

    // ----- Forces (dynamic bodies only; ignored on kinematic and static ones) -----
    /// Force and Acceleration act during the next step; Impulse and VelocityChange change the
    /// velocity at once. Frozen axes are not affected.
    void AddForce(BodyId body, const Vec3& force, ForceMode mode = ForceMode::Force);
    /// Same modes about the centre of mass, world axes (N m, N m s, rad/s^2, rad/s).
    void AddTorque(BodyId body, const Vec3& torque, ForceMode mode = ForceMode::Force);
    /// Force at a world point: the push through the centre of mass plus the torque about it.
    /// Acceleration and VelocityChange scale the vector by the mass, as for AddForce.
    void AddForceAtPosition(BodyId body, const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
    /// Explosion: with d = centre of mass - (centre - up * upwardsModifier), the body gets
    /// normalize(d) * strength * (1 - distance / radius) at its centre of mass with `mode`, where
    /// distance is from the centre of mass to `centre` (the unmodified centre). Bodies at or
    /// beyond `radius` get nothing; a radius <= 0 means no falloff and no limit. A zero d pushes
    /// straight up.
    void AddExplosionForce(BodyId body, float strength, const Vec3& centre, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // ----- Colliders -----
    /// Creates a collider on `body`, or a static one in the world when `body` is not valid.
    /// A mesh without triangles or with an index out of range is logged and gives no collider;
    /// non-positive sizes are logged and replaced by their absolute value (at least 0.0001).
    ColliderId CreateCollider(BodyId body, const ColliderDesc& desc);
    /// Destroys a collider; its pairs end with exits in the next step.
    void DestroyCollider(ColliderId collider);
    bool IsValid(ColliderId collider) const;
    /// Body of the collider, or an invalid id for a static collider without a body.
    BodyId GetBody(ColliderId collider) const;
    std::uint64_t GetUserData(ColliderId collider) const;
    /// A disabled collider touches nothing and is not found by queries. Disabling ends its pairs.
    void SetEnabled(ColliderId collider, bool enabled);
    bool IsEnabled(ColliderId collider) const;
    void SetTrigger(ColliderId collider, bool trigger);
    bool IsTrigger(ColliderId collider) const;
    /// See ColliderDesc::triggerListened. Turning it on lets the collider's trigger pairs form
    /// from the next step (an overlap already there enters then); turning it off drops them,
    /// which ends them with exits.
    void SetTriggerListened(ColliderId collider, bool listened);
    bool IsTriggerListened(ColliderId collider) const;
    /// Layer 0-31; other values are logged and ignored.
    void SetLayer(ColliderId collider, int layer);
    int GetLayer(ColliderId collider) const;
    /// Pose relative to the body (world pose for a collider without a body). On a kinematic body
    /// a new centre is a move of that collider: it pushes what it moves into, as SetPose does.
    /// Adding, removing or switching a kinematic body's colliders moves nothing.
    void SetCenter(ColliderId collider, const Pose& center);
    Pose GetCenter(ColliderId collider) const;
    /// Gives the collider its own material, or with none the world's default material. Values
    /// out of range are logged and clamped. Contacts use it from the next step on; bodies
    /// touching the collider are woken so that a change of friction takes effect on them.
    void SetMaterial(ColliderId collider, const std::optional<PhysicMaterial>& material);
    /// The material in effect: the collider's own, or the world's default.
    PhysicMaterial GetMaterial(ColliderId collider) const;
    /// Replaces the shape; an invalid shape is logged and the old one kept.
    void SetShape(ColliderId collider, const ColliderShape& shape);
    /// World pose of the collider.
    Pose GetWorldPose(ColliderId collider) const;
    /// World bounding box of the collider (also while disabled).
    Aabb GetBounds(ColliderId collider) const;

    // ----- Queries -----
    /// Closest collider hit by a ray from `origin` along `direction` (normalised here) within
    /// `maxDistance`. Colliders containing the origin are not hit.
    std::optional<CastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                   std::uint32_t layerMask = kAllLayers,
                                   TriggerQuery triggers = TriggerQuery::UseGlobal) const;
    /// Closest collider hit by a sphere of `radius` swept from `origin` along `direction`. When
    /// triggers are reported they block what lies behind them. Colliders the sphere overlaps at
    /// its start are not hit.
    std::optional<CastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                      std::uint32_t layerMask = kAllLayers,
                                      TriggerQuery triggers = TriggerQuery::UseGlobal) const;
    /// Colliders overlapping the sphere (exact shape test), by ascending id.
    std::vector<ColliderId> OverlapSphere(const Vec3& centre, float radius, std::uint32_t layerMask = kAllLayers,
                                          TriggerQuery triggers = TriggerQuery::UseGlobal) const;
    /// Colliders overlapping the capsule whose cap centres are `point0` and `point1` (exact
    /// shape test), by ascending id.
    std::vector<ColliderId> OverlapCapsule(const Vec3& point0, const Vec3& point1, float radius,
                                           std::uint32_t layerMask = kAllLayers,
                                           TriggerQuery triggers = TriggerQuery::UseGlobal) const;

    // ----- Stepping -----
    /// Runs one step of `dt` seconds (> 0), then reports its events. Calling it from a listener
    /// is logged and ignored.
    void Step(float dt);
    /// Events of the last step, ordered: exits of pairs ended between steps, then by pair ids.
    const std::vector<ContactEvent>& Events() const;
    /// Listener called with each event at the end of Step(); null to remove. Not owned.
    void SetListener(ContactListener* listener);
    /// Steps run so far.
    std::uint64_t StepCount() const;

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
