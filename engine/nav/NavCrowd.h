#pragma once
/// Crowd of path-following agents on one NavMesh (Detour's crowd: path corridors, local
/// steering, avoidance between agents).
///
/// Rules:
/// - The crowd owns its agents' positions: read them after Update() and write them to the
///   objects; move an agent only with Warp().
/// - A disabled agent keeps its id, settings and position but leaves the simulation: it does
///   not move, is not avoided by others, and forgets its destination. Enabling puts it back at
///   its stored position (snapped to the mesh).
/// - Arrival: an agent stops once its remaining path is within its stopping distance; it
///   brakes with its acceleration so that it comes to rest there rather than beyond.
/// - Off-mesh links: while an agent traverses a link the link reads as occupied on the mesh.
/// - Ids are never reused; a removed or unknown id logs an error and reads as defaults.
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

class dtCrowd;

namespace engine {

class NavMesh;

/// Identifies an agent of a NavCrowd.
using NavAgentId = int;
inline constexpr NavAgentId kNoNavAgent = -1;

/// Settings of one agent. Distances in world units, speed in units per second, acceleration in
/// units per second squared.
struct NavAgentParams {
    float radius = 0.4f;
    float height = 2.0f;
    float speed = 3.5f;
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    bool avoidance = true;  ///< Steer around other agents.
};

class NavCrowd {
public:
    /// A crowd of at most `maxAgents` agents (enabled or not) on `mesh`, which must outlive it.
    /// `maxAgentRadius` bounds the radius of its agents (larger radii are clamped).
    explicit NavCrowd(NavMesh& mesh, int maxAgents = 32, float maxAgentRadius = 1.0f);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    /// Adds an enabled agent at `position`, snapped to the mesh. An agent too far from the mesh
    /// is still added (IsOnNavMesh() false, it never moves) and a warning is logged. Returns
    /// kNoNavAgent, with an error, when the crowd is full.
    NavAgentId AddAgent(const Vec3& position, const NavAgentParams& params = {});
    /// Removes the agent; its id becomes unknown.
    void RemoveAgent(NavAgentId id);
    bool Contains(NavAgentId id) const;
    /// Agents in the crowd, enabled or not.
    int AgentCount() const { return static_cast<int>(m_agents.size()); }

    /// Enables or disables the agent (see the rules above). No-op when unchanged.
    void SetEnabled(NavAgentId id, bool enabled);
    bool IsEnabled(NavAgentId id) const;

    /// Sends the agent to `destination` (snapped to the mesh). The path is computed during the
    /// next Update()s. Returns false, with a warning, for a disabled agent, an agent off the
    /// mesh, or a destination off the mesh.
    bool SetDestination(NavAgentId id, const Vec3& destination);
    /// The destination last set (snapped), or the agent's position when it has none.
    Vec3 Destination(NavAgentId id) const;
    /// Drops the destination; the agent brakes to a stop.
    void ResetPath(NavAgentId id);

    void SetSpeed(NavAgentId id, float speed);
    float Speed(NavAgentId id) const;
    void SetAcceleration(NavAgentId id, float acceleration);
    float Acceleration(NavAgentId id) const;
    void SetStoppingDistance(NavAgentId id, float distance);
    float StoppingDistance(NavAgentId id) const;
    const NavAgentParams& Params(NavAgentId id) const;

    /// World position (on the mesh, or on a link while traversing it).
    Vec3 Position(NavAgentId id) const;
    /// Current velocity in units per second; zero while disabled.
    Vec3 Velocity(NavAgentId id) const;
    /// Distance left along the path to the destination (beyond the next few corners it is
    /// estimated as a straight line). Zero without a destination.
    float RemainingDistance(NavAgentId id) const;
    /// A destination was set and its path is still being computed.
    bool PathPending(NavAgentId id) const;
    /// The agent follows a path to its destination (false once arrived or without one).
    bool HasPath(NavAgentId id) const;
    /// The agent's path ends short of its destination, which is unreachable.
    bool IsPathPartial(NavAgentId id) const;
    /// The agent stopped within its stopping distance of the end of its path.
    bool HasArrived(NavAgentId id) const;
    /// The agent is enabled and stands on the mesh or on a link.
    bool IsOnNavMesh(NavAgentId id) const;
    /// Id of the off-mesh link the agent is traversing, or -1.
    int TraversingLink(NavAgentId id) const;

    /// Moves the agent to `position` (snapped to the mesh) at once, dropping its destination and
    /// velocity. Works on disabled agents too. Returns false when the position is off the mesh
    /// (the agent is still moved there, and an enabled one is then off the mesh).
    bool Warp(NavAgentId id, const Vec3& position);

    /// Advances every enabled agent by `dt` seconds (> 0; other values are ignored).
    void Update(float dt);

private:
    struct Agent {
        NavAgentParams params;
        int slot = -1;  // index in dtCrowd, -1 while disabled
        bool enabled = true;
        bool onMesh = false;
        Vec3 position{0.0f};
        Vec3 velocity{0.0f};
        bool hasDestination = false;
        bool arrived = false;
        bool partial = false;
        Vec3 destination{0.0f};
        float remaining = 0.0f;
        int link = -1;
        Vec3 positionBeforeUpdate{0.0f};
    };

    Agent* Find(NavAgentId id, const char* operation);
    const Agent* Find(NavAgentId id, const char* operation) const;
    void Place(Agent& agent, const Vec3& position);
    void Unplace(Agent& agent);
    void ParkGhost(int slot);
    void ReleaseFinishedGhosts();
    void ApplyParams(const Agent& agent, float speed);
    void ReadBack(Agent& agent);
    void TrackLink(Agent& agent);
    void UpdateArrival(Agent& agent);
    float PathRemaining(const Agent& agent) const;
    int IdentifyLink(const Agent& agent) const;

    NavMesh& m_mesh;
    dtCrowd* m_crowd = nullptr;
    int m_capacity = 0;
    float m_maxAgentRadius = 1.0f;
    NavAgentId m_nextId = 0;
    std::unordered_map<NavAgentId, Agent> m_agents;
    std::vector<int> m_ghostSlots;
};

}  // namespace engine
