#pragma once
/// Walks its object over the scene's navigation mesh to a destination, steering round other
/// agents, and turns it to face where it goes.
///
/// Rules:
/// - While enabled (and active) the agent owns its object's position: after the frame's
///   routines it writes the crowd's position to the transform and turns the object towards its
///   horizontal velocity by at most `angularSpeed` degrees per second.
/// - A pose written directly on the object while the agent is enabled moves the agent there
///   (a warp that keeps its destination).
/// - Disabled (or its object inactive) it stands still, leaves the crowd and forgets its
///   destination; poses written meanwhile are kept, and re-enabling starts from the object's
///   current position.
/// - Before the scene's mesh is built (the first frame of a scene) a destination is kept and
///   handed on once it is; `pathPending()` is true meanwhile.
/// - An object with both an agent and a rigid body: see docs/nav.md.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Math.h"
#include "engine/nav/NavCrowd.h"

namespace engine {

class NavMeshAgent : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

    /// Sends the agent to `destination` (world units, snapped to the mesh). False, with a
    /// warning, when the agent is disabled, off the mesh, or the destination is off the mesh.
    bool SetDestination(const Vec3& destination);
    /// The destination set last (as snapped), or the agent's position without one.
    Vec3 destination() const;
    /// Drops the destination; the agent brakes to a stop.
    void ResetPath();
    /// Moves the agent and its object to `position` at once, dropping the destination. False
    /// when the position is off the mesh or no mesh is built yet (the object moves anyway).
    bool Warp(const Vec3& position);

    /// Top speed in units per second.
    float speed() const { return m_params.speed; }
    void SetSpeed(float unitsPerSecond);
    /// Units per second squared, for speeding up and braking.
    float acceleration() const { return m_params.acceleration; }
    void SetAcceleration(float unitsPerSecondSquared);
    /// Degrees per second the object turns towards its velocity.
    float angularSpeed() const { return m_angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { m_angularSpeed = degreesPerSecond; }
    /// The agent stops this far (in units, along its path) from its destination.
    float stoppingDistance() const { return m_params.stoppingDistance; }
    void SetStoppingDistance(float distance);
    /// Radius and height of the agent's body, for avoidance (set in content before it starts).
    float radius() const { return m_params.radius; }
    float height() const { return m_params.height; }
    /// Whether the agent turns its object (default true).
    bool updateRotation = true;

    /// Current velocity in units per second; zero while disabled.
    Vec3 velocity() const;
    /// Path distance left to the destination; zero without one. While the path is pending it
    /// is the straight-line distance.
    float remainingDistance() const;
    /// A destination was given and its path is not computed yet.
    bool pathPending() const;
    /// Following a path (false once arrived, or without a destination).
    bool hasPath() const;
    /// The destination is unreachable; the agent walks (or stands) at the nearest point.
    bool isPathPartial() const;
    /// Enabled, active and standing on the mesh (or crossing a link).
    bool isOnNavMesh() const;
    /// Crossing an off-mesh link right now.
    bool isOnOffMeshLink() const;

    // Used by NavigationSystem.
    /// Joins `crowd` at the object's position (or leaves the current one when null). A
    /// destination being followed is kept for the next crowd.
    void Attach(NavCrowd* crowd);
    /// Before the crowd steps: takes over direct pose writes, hands on a kept destination.
    void BeforeStep();
    /// After the crowd steps: writes the agent's pose to the object.
    void AfterStep(float deltaTime);

    static void Reflect(TypeBuilder<NavMeshAgent>& type);

private:
    bool Attached() const { return m_crowd && m_id != kNoNavAgent; }
    void SetPending(const Vec3& destination);
    void FaceVelocity(float deltaTime);
    /// While the agent drives, a rigid body on its object is kinematic (it keeps reporting the
    /// agent's motion as its velocity); its authored setting comes back when the agent stops.
    void TakeOverBody();
    void ReleaseBody();

    NavAgentParams m_params;
    float m_angularSpeed = 120.0f;
    NavCrowd* m_crowd = nullptr;
    NavAgentId m_id = kNoNavAgent;
    bool m_hasPending = false;
    Vec3 m_pending{0.0f};
    Vec3 m_lastWritten{0.0f};
    bool m_bodyTaken = false;
    bool m_bodyWasKinematic = false;
};

}  // namespace engine
