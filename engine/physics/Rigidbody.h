#pragma once
/// A rigid body on a GameObject: the object moves under physics (dynamic) or by code pushing
/// what it meets (kinematic). Colliders on this object and on its children without a nearer
/// Rigidbody make up its shape (a compound body); see Collider.h.
///
/// The body exists while the component is enabled on an active object: from OnEnable (which runs
/// inside AddComponent, Instantiate and SetActive) to OnDisable, so forces can be added on the
/// line after Instantiate. Settings written while it has no body are kept and applied when it is
/// made. Units: world units, seconds, kg; angular velocity in radians per second about world
/// axes (a vector along the rotation axis, glm's rotation sense).
///
/// Poses: before each physics step, a transform moved by code is copied to the body (a move for
/// kinematic bodies, a teleport for dynamic ones); after the step, dynamic bodies write their
/// pose to the transform. With interpolation on, the transform shows the pose interpolated
/// between the last two steps each frame instead.
#include "engine/content/EnumTraits.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class PhysicsSystem;

using RigidbodyConstraints = BodyConstraints;

enum class RigidbodyInterpolation { None, Interpolate };

/// Discrete checks overlaps at the end of each step; the continuous modes sweep fast bodies so
/// they do not pass through thin colliders (all continuous modes behave alike here).
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

class Rigidbody : public Component {
public:
    bool WantsUpdates() const override { return false; }

    /// kg, > 0 (other values are logged and ignored).
    float mass() const { return m_desc.mass; }
    void SetMass(float mass);
    /// Linear drag, 1/s: v *= 1 / (1 + drag * dt) each step.
    float drag() const { return m_desc.drag; }
    void SetDrag(float drag);
    /// Angular drag, 1/s, same rule.
    float angularDrag() const { return m_desc.angularDrag; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return m_desc.useGravity; }
    void SetUseGravity(bool use);
    /// Kinematic bodies follow their transform and ignore forces. Switching starts the body at rest.
    bool isKinematic() const { return m_desc.motion == BodyMotion::Kinematic; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return m_desc.constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    RigidbodyInterpolation interpolation() const;
    void SetInterpolation(RigidbodyInterpolation interpolation);
    CollisionDetectionMode collisionDetectionMode() const { return m_detection; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    /// Upper bound of the angular speed, rad/s (default 7).
    float maxAngularVelocity() const { return m_desc.maxAngularSpeed; }
    void SetMaxAngularVelocity(float radiansPerSecond);

    /// Linear velocity, units/s (zero without a body; kinematic bodies report their move speed).
    Vec3 velocity() const;
    void SetVelocity(const Vec3& velocity);
    /// Angular velocity, rad/s, world axes.
    Vec3 angularVelocity() const;
    void SetAngularVelocity(const Vec3& velocity);
    /// Velocity of the body's material at a world point, units/s.
    Vec3 GetPointVelocity(const Vec3& worldPoint) const;
    /// Centre of mass in world space (the mean of its solid colliders' centres by volume).
    Vec3 worldCenterOfMass() const;

    /// The body's pose after the last step, or the transform's when code moved it since (or
    /// when there is no body).
    Vec3 position() const;
    Quat rotation() const;
    /// Teleports the body and its transform.
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    /// Moves a kinematic body: the transform goes there at once, the body travels there during
    /// the next step and pushes what lies in the way. On a dynamic body, a teleport at the next
    /// step that keeps the velocity.
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);

    /// Forces act on dynamic bodies only (see ForceMode): Force and Acceleration over the next
    /// step, Impulse and VelocityChange at once. World axes; the Relative variants take the
    /// body's own axes.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    /// Force at a world point: the push through the centre of mass plus the torque about it.
    void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
    /// Push away from `centre` with linear falloff to nothing at `radius` (no falloff and no
    /// limit for a radius <= 0); `upwardsModifier` lowers the apparent centre so bodies are
    /// lifted. Measured to the centre of mass. See PhysicsWorld::AddExplosionForce.
    void AddExplosionForce(float strength, const Vec3& centre, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    /// Whether a dynamic body is asleep at rest. False without a body.
    bool IsSleeping() const;
    void WakeUp();

    /// The physics world's handle of the body; invalid while the component has none.
    BodyId bodyId() const { return m_body; }
    PhysicsSystem* system() const { return m_system; }

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<Rigidbody>& type);

private:
    friend class PhysicsSystem;

    /// True while the component has a body to act on.
    bool HasBody() const { return m_body.IsValid() && m_system; }
    void WritePoseNow(const Pose& pose);
    bool TransformLeads() const;

    BodyDesc m_desc;
    CollisionDetectionMode m_detection = CollisionDetectionMode::Discrete;
    Vec3 m_initialVelocity{0.0f};  // applied when the body is made (content, or set without a body)
    Vec3 m_initialAngularVelocity{0.0f};
    BodyId m_body;
    PhysicsSystem* m_system = nullptr;
    std::uint64_t m_syncedChange = ~0ull;  // transform changeCount the body last matched
    Pose m_writtenPose;                    // pose last written to the transform by the physics
};

}  // namespace engine

TROMBLE_ENUM(engine::RigidbodyInterpolation, None, Interpolate);
TROMBLE_ENUM(engine::CollisionDetectionMode, Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative);
TROMBLE_ENUM(engine::BodyConstraints, None, FreezePositionX, FreezePositionY, FreezePositionZ, FreezeRotationX,
             FreezeRotationY, FreezeRotationZ, FreezePosition, FreezeRotation, FreezeAll);
