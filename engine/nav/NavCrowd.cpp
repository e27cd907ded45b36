/*
 * Drives a set of agents through Detour's crowd while keeping a record per agent that outlives its
 * stay there. Public calls look the record up by id and either change it, pushing settings to
 * Detour while the agent holds a slot, or read it back. Update runs in a fixed order: remember old
 * positions, step Detour, free finished ghosts, then copy the results, track link occupancy and
 * judge arrival. The mesh is shared state: the crowd searches it for positions and raises or
 * lowers its link occupant counts, so it must outlive the crowd.
 */
#include "engine/nav/NavCrowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/nav/NavDetail.h"
#include "engine/nav/NavMesh.h"

namespace engine {

namespace {

/// Below this remaining distance an agent with no stopping distance counts as arrived.
constexpr float kArrivalEpsilon = 0.05f;
/// Braking never asks for less than this speed, so an agent near its goal still finishes an
/// off-mesh link (Detour times a traversal by the agent's speed).
constexpr float kMinBrakingSpeed = 0.1f;

// These are the states a target passes through between requestMoveTarget and the moment Detour
// marks it valid or failed.
bool IsPending(unsigned char targetState) {
    return targetState == DT_CROWDAGENT_TARGET_REQUESTING || targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// A function-local static, so that Params can hand out a reference even for an unknown id.
const NavAgentParams& DefaultParams() {
    static const NavAgentParams kDefault{};
    return kDefault;
}

}  // namespace

NavCrowd::NavCrowd(NavMesh& mesh, int maxAgents, float maxAgentRadius)
    : m_mesh(mesh),
      m_crowd(dtAllocCrowd()),
      m_capacity(std::max(1, maxAgents)),
      m_maxAgentRadius(std::max(0.05f, maxAgentRadius)) {
    // Twice the slots: room for the ghosts of agents removed mid-traversal (see ParkGhost).
    if (!m_crowd->init(2 * m_capacity, m_maxAgentRadius, m_mesh.DetourMesh())) {
        Log::Error("NavCrowd: Detour could not create a crowd of " + std::to_string(m_capacity) + " agents");
        // Zero capacity makes AddAgent refuse every agent and Update return at once, so a crowd
        // that failed to initialise stays inert.
        m_capacity = 0;
    }
    *m_crowd->getEditableFilter(0) = m_mesh.DetourFilter();
}

NavCrowd::~NavCrowd() {
    for (auto& [id, agent] : m_agents) {
        // Unplacing while m_crowd still exists gives back the link occupancy these agents hold on
        // the mesh, which lives on after the crowd.
        Unplace(agent);
    }
    dtFreeCrowd(m_crowd);
}

// `operation` only names the caller in the error. The pointer leads into the map's own record: it
// survives later insertions but not the removal of that agent.
NavCrowd::Agent* NavCrowd::Find(NavAgentId id, const char* operation) {
    auto it = m_agents.find(id);
    if (it == m_agents.end()) {
        Log::Error(std::string("NavCrowd.") + operation + ": no agent with id " + std::to_string(id));
        return nullptr;
    }
    return &it->second;
}

const NavCrowd::Agent* NavCrowd::Find(NavAgentId id, const char* operation) const {
    // The cast is sound because the non-const lookup modifies nothing; it merely returns a mutable
    // pointer, which becomes const again here.
    return const_cast<NavCrowd*>(this)->Find(id, operation);
}

bool NavCrowd::Contains(NavAgentId id) const { return m_agents.count(id) != 0; }

NavAgentId NavCrowd::AddAgent(const Vec3& position, const NavAgentParams& params) {
    // Disabled agents count towards the limit because they keep their record; parked ghosts do
    // not, since their record no longer refers to them.
    if (AgentCount() >= m_capacity) {
        Log::Error("NavCrowd.AddAgent: the crowd is full (" + std::to_string(m_capacity) + " agents)");
        return kNoNavAgent;
    }
    Agent agent;
    agent.params = params;
    if (agent.params.radius > m_maxAgentRadius) {
        Log::Warning("NavCrowd.AddAgent: agent radius " + std::to_string(params.radius) +
                     " is clamped to the crowd's maximum " + std::to_string(m_maxAgentRadius));
        agent.params.radius = m_maxAgentRadius;
    }
    const NavAgentId id = m_nextId++;
    // Place must work on the record inside the map, not on the local copy, because it stores the
    // Detour slot there.
    Agent& stored = m_agents.emplace(id, agent).first->second;
    Place(stored, position);
    if (!stored.onMesh) {
        Log::Warning("NavCrowd.AddAgent: agent " + std::to_string(id) + " at (" + std::to_string(position.x) + ", " +
                     std::to_string(position.y) + ", " + std::to_string(position.z) +
                     ") is not on the navigation mesh");
    }
    return id;
}

void NavCrowd::RemoveAgent(NavAgentId id) {
    if (Agent* agent = Find(id, "RemoveAgent")) {
        // The slot and link are known only to the record, so they have to be released before it is
        // erased.
        Unplace(*agent);
        m_agents.erase(id);
    }
}

/// Puts the agent into Detour's crowd at `position` (snapped); it starts with no destination.
void NavCrowd::Place(Agent& agent, const Vec3& position) {
    // Giving up the old slot and link first lets Warp reuse this method for an agent that is
    // already in the crowd.
    Unplace(agent);
    Vec3 snapped = position;
    const Vec3 extents = m_mesh.SnapExtents();
    // SamplePosition writes its output only on success, so an agent too far from the mesh keeps
    // the requested position unchanged.
    agent.onMesh = m_mesh.SamplePosition(position, std::max(extents.x, extents.y), snapped);
    agent.position = snapped;
    agent.velocity = Vec3(0.0f);
    agent.hasDestination = false;
    agent.arrived = false;
    agent.remaining = 0.0f;
    // A disabled agent gets its new position recorded but takes no slot; SetEnabled later places
    // it from that position.
    if (!agent.enabled) {
        return;
    }
    // Zeroed parameters are enough to obtain a slot. ApplyParams fills in the real ones below, as
    // it needs the slot number first.
    dtCrowdAgentParams dt{};
    const float pos[3] = {snapped.x, snapped.y, snapped.z};
    agent.slot = m_crowd->addAgent(pos, &dt);
    if (agent.slot < 0) {
        Log::Error(
            "NavCrowd: no free Detour slot for an agent (too many agents left the crowd "
            "while on an off-mesh link)");
        agent.onMesh = false;
        return;
    }
    ApplyParams(agent, agent.params.speed);
    // Detour does its own search for a polygon when adding an agent, so its position and state
    // replace the sampled ones.
    ReadBack(agent);
}

/// Takes the agent out of Detour's crowd (it keeps its record), releasing any link it is on.
void NavCrowd::Unplace(Agent& agent) {
    if (agent.link >= 0) {
        m_mesh.AddLinkOccupant(agent.link, -1);
        agent.link = -1;
    }
    if (agent.slot >= 0) {
        // Only a slot that is not in mid-traversal can be handed back at once. Otherwise
        // m_ghostSlots takes it over, and the agent may meanwhile be placed again in a different
        // slot.
        if (m_crowd->getAgent(agent.slot)->state == DT_CROWDAGENT_STATE_OFFMESH) {
            ParkGhost(agent.slot);
        } else {
            m_crowd->removeAgent(agent.slot);
        }
        agent.slot = -1;
    }
    agent.velocity = Vec3(0.0f);
}

/// Detour keeps a removed agent's link traversal running in its slot and replays it on the
/// next agent added there. A slot left mid-traversal therefore stays in the crowd, small and
/// ignored, until the traversal ends.
void NavCrowd::ParkGhost(int slot) {
    m_crowd->resetMoveTarget(slot);
    // updateAgentParameters replaces the whole set, so the ghost starts from the current values
    // and changes just those that affect other agents.
    dtCrowdAgentParams ghost = m_crowd->getAgent(slot)->params;
    ghost.radius = 0.0f;
    ghost.separationWeight = 0.0f;
    ghost.updateFlags = 0;
    m_crowd->updateAgentParameters(slot, &ghost);
    m_ghostSlots.push_back(slot);
}

// Must run after Detour's update, which is what ends a traversal. The predicate removes the agent
// from Detour in the same step that drops its slot from the list, so a slot is never released
// twice.
void NavCrowd::ReleaseFinishedGhosts() {
    std::erase_if(m_ghostSlots, [this](int slot) {
        if (m_crowd->getAgent(slot)->state == DT_CROWDAGENT_STATE_OFFMESH) {
            return false;
        }
        m_crowd->removeAgent(slot);
        return true;
    });
}

// Sends the complete parameter set to Detour. `speed` is separate from the stored setting so that
// UpdateArrival can lower the limit while braking without losing the speed the caller chose.
// Without a slot nothing is sent; Place applies the record once the agent is enabled.
void NavCrowd::ApplyParams(const Agent& agent, float speed) {
    if (agent.slot < 0) {
        return;
    }
    const NavAgentParams& p = agent.params;
    dtCrowdAgentParams dt{};
    dt.radius = p.radius;
    dt.height = p.height;
    dt.maxAcceleration = std::max(0.0f, p.acceleration);
    dt.maxSpeed = std::max(0.0f, speed);
    // Both ranges scale with the agent: a radius of 0.4 looks 4.8 units around for neighbours and
    // obstacles and optimises its path over 12 units.
    dt.collisionQueryRange = p.radius * 12.0f;
    dt.pathOptimizationRange = p.radius * 30.0f;
    dt.separationWeight = p.avoidance ? 2.0f : 0.0f;
    dt.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (p.avoidance) {
        dt.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    }
    dt.obstacleAvoidanceType = 0;
    // Filter 0 is the one the constructor overwrote with the mesh's filter, so agents obey the
    // same polygon flags as the mesh's own queries.
    dt.queryFilterType = 0;
    m_crowd->updateAgentParameters(agent.slot, &dt);
}

/// Copies Detour's view of the agent into its record.
void NavCrowd::ReadBack(Agent& agent) {
    if (agent.slot < 0) {
        return;
    }
    const dtCrowdAgent* ag = m_crowd->getAgent(agent.slot);
    agent.position = nav::ToVec3(ag->npos);
    agent.velocity = nav::ToVec3(ag->vel);
    // An agent on an off-mesh link has a state other than invalid and therefore counts as on the
    // mesh.
    agent.onMesh = ag->state != DT_CROWDAGENT_STATE_INVALID;
}

void NavCrowd::SetEnabled(NavAgentId id, bool enabled) {
    Agent* agent = Find(id, "SetEnabled");
    // Leaving early matters when the agent is already enabled: Place would drop its destination
    // and velocity.
    if (!agent || agent->enabled == enabled) {
        return;
    }
    // The flag has to change before Place runs, because Place gives no slot to an agent marked
    // disabled.
    agent->enabled = enabled;
    if (enabled) {
        Place(*agent, agent->position);
    } else {
        Unplace(*agent);
        agent->hasDestination = false;
        agent->arrived = false;
        agent->remaining = 0.0f;
    }
}

bool NavCrowd::IsEnabled(NavAgentId id) const {
    const Agent* agent = Find(id, "IsEnabled");
    return agent && agent->enabled;
}

// Changes the record only after Detour has accepted the request, so a rejected destination leaves
// the previous one in force.
bool NavCrowd::SetDestination(NavAgentId id, const Vec3& destination) {
    Agent* agent = Find(id, "SetDestination");
    if (!agent) {
        return false;
    }
    if (agent->slot < 0 || !agent->onMesh) {
        Log::Warning("NavCrowd.SetDestination: agent " + std::to_string(id) +
                     (agent->slot < 0 ? " is disabled" : " is not on the navigation mesh"));
        return false;
    }
    const Vec3 extents = m_mesh.SnapExtents();
    const float ext[3] = {extents.x, extents.y, extents.z};
    const float target[3] = {destination.x, destination.y, destination.z};
    dtPolyRef ref = 0;
    float nearest[3];
    // `ref` stays 0 when no polygon lies within the extents, which the next check treats as off
    // the mesh.
    m_mesh.DetourQuery()->findNearestPoly(target, ext, &m_mesh.DetourFilter(), &ref, nearest);
    if (ref == 0 || !m_crowd->requestMoveTarget(agent->slot, ref, nearest)) {
        Log::Warning("NavCrowd.SetDestination: destination (" + std::to_string(destination.x) + ", " +
                     std::to_string(destination.y) + ", " + std::to_string(destination.z) + ") of agent " +
                     std::to_string(id) + " is not on the navigation mesh");
        return false;
    }
    agent->hasDestination = true;
    agent->arrived = false;
    agent->partial = false;
    agent->destination = nav::ToVec3(nearest);
    // A straight-line estimate that holds until Detour has a valid path and UpdateArrival can
    // measure along it.
    agent->remaining = glm::distance(agent->position, agent->destination);
    // Restores the full speed limit, which braking towards an earlier destination may have
    // lowered.
    ApplyParams(*agent, agent->params.speed);
    return true;
}

Vec3 NavCrowd::Destination(NavAgentId id) const {
    const Agent* agent = Find(id, "Destination");
    if (!agent) {
        return Vec3(0.0f);
    }
    return agent->hasDestination ? agent->destination : agent->position;
}

void NavCrowd::ResetPath(NavAgentId id) {
    Agent* agent = Find(id, "ResetPath");
    if (!agent) {
        return;
    }
    if (agent->slot >= 0) {
        m_crowd->resetMoveTarget(agent->slot);
    }
    agent->hasDestination = false;
    agent->arrived = false;
    agent->remaining = 0.0f;
}

// An agent that is braking gets the full new limit here, until the next Update works out its
// braking speed again.
void NavCrowd::SetSpeed(NavAgentId id, float speed) {
    if (Agent* agent = Find(id, "SetSpeed")) {
        agent->params.speed = std::max(0.0f, speed);
        ApplyParams(*agent, agent->params.speed);
    }
}

float NavCrowd::Speed(NavAgentId id) const { return Params(id).speed; }

void NavCrowd::SetAcceleration(NavAgentId id, float acceleration) {
    if (Agent* agent = Find(id, "SetAcceleration")) {
        agent->params.acceleration = std::max(0.0f, acceleration);
        ApplyParams(*agent, agent->params.speed);
    }
}

float NavCrowd::Acceleration(NavAgentId id) const { return Params(id).acceleration; }

void NavCrowd::SetStoppingDistance(NavAgentId id, float distance) {
    if (Agent* agent = Find(id, "SetStoppingDistance")) {
        // Detour has no such parameter, so nothing is sent; UpdateArrival reads the value on the
        // next Update. An agent that has already arrived stays arrived even if the distance
        // shrinks.
        agent->params.stoppingDistance = std::max(0.0f, distance);
    }
}

float NavCrowd::StoppingDistance(NavAgentId id) const { return Params(id).stoppingDistance; }

// The reference points into the agent's record and dies with it. For an unknown id it refers to
// the shared defaults, so Speed, for example, then reads 3.5.
const NavAgentParams& NavCrowd::Params(NavAgentId id) const {
    const Agent* agent = Find(id, "Params");
    return agent ? agent->params : DefaultParams();
}

Vec3 NavCrowd::Position(NavAgentId id) const {
    const Agent* agent = Find(id, "Position");
    return agent ? agent->position : Vec3(0.0f);
}

Vec3 NavCrowd::Velocity(NavAgentId id) const {
    const Agent* agent = Find(id, "Velocity");
    return agent ? agent->velocity : Vec3(0.0f);
}

float NavCrowd::RemainingDistance(NavAgentId id) const {
    const Agent* agent = Find(id, "RemainingDistance");
    return agent && agent->hasDestination ? agent->remaining : 0.0f;
}

bool NavCrowd::PathPending(NavAgentId id) const {
    const Agent* agent = Find(id, "PathPending");
    // Asks Detour for the live state, so this is true right after SetDestination, before any
    // Update.
    return agent && agent->slot >= 0 && agent->hasDestination && IsPending(m_crowd->getAgent(agent->slot)->targetState);
}

bool NavCrowd::HasPath(NavAgentId id) const {
    const Agent* agent = Find(id, "HasPath");
    return agent && agent->slot >= 0 && agent->hasDestination && !agent->arrived &&
           m_crowd->getAgent(agent->slot)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavCrowd::IsPathPartial(NavAgentId id) const {
    const Agent* agent = Find(id, "IsPathPartial");
    return agent && agent->slot >= 0 && agent->hasDestination && agent->partial;
}

bool NavCrowd::HasArrived(NavAgentId id) const {
    const Agent* agent = Find(id, "HasArrived");
    return agent && agent->hasDestination && agent->arrived;
}

bool NavCrowd::IsOnNavMesh(NavAgentId id) const {
    const Agent* agent = Find(id, "IsOnNavMesh");
    return agent && agent->slot >= 0 && agent->onMesh;
}

int NavCrowd::TraversingLink(NavAgentId id) const {
    const Agent* agent = Find(id, "TraversingLink");
    return agent ? agent->link : -1;
}

bool NavCrowd::Warp(NavAgentId id, const Vec3& position) {
    Agent* agent = Find(id, "Warp");
    if (!agent) {
        return false;
    }
    Place(*agent, position);
    return agent->onMesh;
}

void NavCrowd::Update(float dt) {
    // Written as a negation so that a NaN time step is turned away too.
    if (!(dt > 0.0f) || m_capacity == 0) {
        return;
    }
    for (auto& [id, agent] : m_agents) {
        // Detour may put an agent onto a link during the step, and IdentifyLink then needs the
        // spot it took off from.
        agent.positionBeforeUpdate = agent.position;
    }
    m_crowd->update(dt, nullptr);
    ReleaseFinishedGhosts();
    for (auto& [id, agent] : m_agents) {
        if (agent.slot < 0) {
            continue;
        }
        // ReadBack comes first because the path measurement in UpdateArrival starts from the
        // refreshed position.
        ReadBack(agent);
        TrackLink(agent);
        UpdateArrival(agent);
    }
}

/// Keeps the mesh's occupancy of links in step with the agent's traversal state.
void NavCrowd::TrackLink(Agent& agent) {
    const bool onLink = m_crowd->getAgent(agent.slot)->state == DT_CROWDAGENT_STATE_OFFMESH;
    // Occupancy changes only on the transitions onto and off a link, so an agent adds one occupant
    // however many updates the traversal lasts.
    if (onLink && agent.link < 0) {
        agent.link = IdentifyLink(agent);
        m_mesh.AddLinkOccupant(agent.link, 1);
    } else if (!onLink && agent.link >= 0) {
        m_mesh.AddLinkOccupant(agent.link, -1);
        agent.link = -1;
    }
}

/// Detour does not say which link an agent jumped onto. Its corridor now starts at the link's
/// landing point and the agent took off near the other end: the link whose ends fit both best
/// (in either direction for two-way links) is the one.
int NavCrowd::IdentifyLink(const Agent& agent) const {
    const Vec3 landing = nav::ToVec3(m_crowd->getAgent(agent.slot)->corridor.getPos());
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (int id = 0; id < m_mesh.LinkCount(); ++id) {
        Vec3 a;
        Vec3 b;
        if (!m_mesh.LinkEndPoints(id, a, b)) {
            continue;
        }
        // Take a two-way link from x = 0 to x = 4. An agent last seen at 3.8 that lands at 0
        // scores 4 + 3.8 = 7.8 forwards but 0 + 0.2 = 0.2 backwards, so the minimum recognises the
        // reverse jump.
        float score = glm::distance(b, landing) + glm::distance(a, agent.positionBeforeUpdate);
        if (m_mesh.Link(id).bidirectional) {
            score = std::min(score, glm::distance(a, landing) + glm::distance(b, agent.positionBeforeUpdate));
        }
        if (score < bestScore) {
            bestScore = score;
            best = id;
        }
    }
    return best;
}

/// Path length from the agent along its next corners, then straight on to the path's end.
float NavCrowd::PathRemaining(const Agent& agent) const {
    const dtCrowdAgent* ag = m_crowd->getAgent(agent.slot);
    const Vec3 target = nav::ToVec3(ag->corridor.getTarget());
    // Without corners, or in mid-link, there is nothing to follow, so the straight distance to the
    // corridor's target has to do.
    if (ag->state == DT_CROWDAGENT_STATE_OFFMESH || ag->ncorners == 0) {
        return glm::distance(agent.position, target);
    }
    float length = 0.0f;
    Vec3 from = agent.position;
    // From (0,0,0) with corners (3,0,0) and (3,0,4) the sum is 3 + 4 = 7. If the last corner is
    // the target itself, the final straight piece adds nothing.
    for (int i = 0; i < ag->ncorners; ++i) {
        const Vec3 corner = nav::ToVec3(&ag->cornerVerts[i * 3]);
        length += glm::distance(from, corner);
        from = corner;
    }
    return length + glm::distance(from, target);
}

/// Measures the path left, brakes so the agent halts at its stopping distance and ends the
/// move request once it is there.
void NavCrowd::UpdateArrival(Agent& agent) {
    if (!agent.hasDestination) {
        return;
    }
    const dtCrowdAgent* ag = m_crowd->getAgent(agent.slot);
    if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
        agent.partial = true;
    } else if (ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        // A corridor that ends in a polygon other than the requested one leads only as near as the
        // search could get.
        agent.partial = ag->corridor.getLastPoly() != ag->targetRef;
    }
    // An arrived agent has no valid target in Detour any more, and a pending or failed one has no
    // path to measure, so these report the straight distance.
    if (agent.arrived || ag->targetState != DT_CROWDAGENT_TARGET_VALID) {
        agent.remaining = glm::distance(agent.position, agent.destination);
        return;
    }
    agent.remaining = PathRemaining(agent);
    const float stop = agent.params.stoppingDistance;
    if (agent.remaining <= std::max(stop, kArrivalEpsilon)) {
        agent.arrived = true;
        // Detour drops the target and lets the agent slow down, while hasDestination stays set so
        // that HasArrived keeps reporting true.
        m_crowd->resetMoveTarget(agent.slot);
        ApplyParams(agent, agent.params.speed);
        return;
    }
    // This is the speed from which the agent can just stop in the distance left, v = sqrt(2ad).
    // With acceleration 8 and 0.25 units to go it is 2; with 1 unit it is 4, which the clamp cuts
    // to a speed of 3.5. The root's argument cannot be negative, since `remaining` exceeds `stop`
    // here.
    const float braking = std::sqrt(2.0f * agent.params.acceleration * (agent.remaining - stop));
    // The lower bound is itself capped by the agent's speed, because std::clamp requires low <=
    // high and the speed may be below 0.1 or even zero.
    ApplyParams(agent, std::clamp(braking, std::min(kMinBrakingSpeed, agent.params.speed), agent.params.speed));
}

}  // namespace engine
