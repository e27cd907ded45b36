/*
 * Keeps a game object's pose and an agent in a NavCrowd in step, in both directions. Before a
 * crowd step, BeforeStep passes outside moves and a waiting destination to the crowd; after it,
 * AfterStep copies the crowd's position back and turns the object. m_lastWritten, the last pose
 * both sides agreed on, is how an outside move is told from the agent's own write. Without a
 * crowd, settings stay in m_params and a destination stays pending until Attach and the next
 * BeforeStep hand them over.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/physics/Rigidbody.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

namespace {

/// A pose write further than this from the agent's last write is a direct move (a warp).
constexpr float kMovedTolerance = 1e-3f;
/// Below this horizontal speed the agent keeps its facing.
constexpr float kTurnSpeedThreshold = 0.05f;

}  // namespace

void NavMeshAgent::Reflect(TypeBuilder<NavMeshAgent>& type) {
    const auto param = [](auto NavAgentParams::*member) {
        // The member pointer is captured by value because param has returned by the time the
        // reader runs.
        return [member](NavMeshAgent& agent, const Json& value, ReadContext& context) {
            using F = std::remove_reference_t<decltype(agent.m_params.*member)>;
            FieldCodec<F>::Read(value, agent.m_params.*member, context);
        };
    };
    type.Custom("speed", param(&NavAgentParams::speed))
        .Custom("acceleration", param(&NavAgentParams::acceleration))
        .Custom("stoppingDistance", param(&NavAgentParams::stoppingDistance))
        .Custom("radius", param(&NavAgentParams::radius))
        .Custom("height", param(&NavAgentParams::height))
        .Custom("avoidance", param(&NavAgentParams::avoidance))
        .Field("angularSpeed", &NavMeshAgent::m_angularSpeed)
        .Field("updateRotation", &NavMeshAgent::updateRotation);
    type.Operation("SetSpeed", &NavMeshAgent::SetSpeed).Operation("ResetPath", &NavMeshAgent::ResetPath);
}
TROMBLE_COMPONENT(NavMeshAgent);

void NavMeshAgent::Awake() { World::Get().GetSystem<NavigationSystem>().AddAgent(*this); }

void NavMeshAgent::OnDestroy() {
    World::Get().GetSystem<NavigationSystem>().RemoveAgent(*this);
    Attach(nullptr);
}

// Makes the body kinematic so that simulated forces don't compete with the positions the agent
// writes. The m_bodyTaken guard matters: a second pass would record the agent's own kinematic
// setting as the one to restore.
void NavMeshAgent::TakeOverBody() {
    Rigidbody* body = GetComponent<Rigidbody>();
    if (!body || m_bodyTaken) return;
    m_bodyWasKinematic = body->isKinematic();
    body->SetIsKinematic(true);
    m_bodyTaken = true;
}

void NavMeshAgent::ReleaseBody() {
    if (!m_bodyTaken) return;
    m_bodyTaken = false;
    // The body is looked up again rather than kept as a pointer, since it may have been removed
    // while the agent was enabled.
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->SetIsKinematic(m_bodyWasKinematic);
}

void NavMeshAgent::OnEnable() {
    TakeOverBody();
    m_lastWritten = transform().position();
    if (!Attached()) return;
    // Poses written while the agent was off are where it starts from.
    m_crowd->Warp(m_id, m_lastWritten);
    m_crowd->SetEnabled(m_id, true);
}

void NavMeshAgent::OnDisable() {
    ReleaseBody();
    m_hasPending = false;
    if (Attached()) m_crowd->SetEnabled(m_id, false);
}

void NavMeshAgent::Attach(NavCrowd* crowd) {
    // Must finish before m_crowd and m_id are overwritten, as both still name the old crowd's
    // agent. A destination already pending wins over the one the old crowd was following.
    if (Attached()) {
        // A destination being followed carries over to the next crowd.
        if (!m_hasPending && (m_crowd->HasPath(m_id) || m_crowd->PathPending(m_id)))
            SetPending(m_crowd->Destination(m_id));
        m_crowd->RemoveAgent(m_id);
    }
    m_crowd = crowd;
    m_id = kNoNavAgent;
    if (!crowd) return;
    m_lastWritten = transform().position();
    m_id = crowd->AddAgent(m_lastWritten, m_params);
    // A disabled agent still gets a place in the crowd but is switched off there; OnEnable later
    // warps it and switches it on.
    if (m_id != kNoNavAgent && !isActiveAndEnabled()) crowd->SetEnabled(m_id, false);
}

void NavMeshAgent::SetPending(const Vec3& destination) {
    m_hasPending = true;
    m_pending = destination;
}

// True without a crowd means only that the destination was stored, not that it can be reached.
bool NavMeshAgent::SetDestination(const Vec3& destination) {
    if (!isActiveAndEnabled()) {
        Log::Warning("NavMeshAgent on '" + name() + "': SetDestination on a disabled agent is ignored");
        return false;
    }
    if (!Attached()) {
        SetPending(destination);
        return true;
    }
    m_hasPending = false;
    return m_crowd->SetDestination(m_id, destination);
}

Vec3 NavMeshAgent::destination() const {
    if (m_hasPending) return m_pending;
    return Attached() ? m_crowd->Destination(m_id) : transform().position();
}

void NavMeshAgent::ResetPath() {
    m_hasPending = false;
    if (Attached()) m_crowd->ResetPath(m_id);
}

bool NavMeshAgent::Warp(const Vec3& position) {
    m_hasPending = false;
    transform().SetPosition(position);
    // Read back from the transform instead of copied from the argument, so a rounding difference
    // there isn't taken for an outside move.
    m_lastWritten = transform().position();
    return Attached() && m_crowd->Warp(m_id, position);
}

void NavMeshAgent::SetSpeed(float unitsPerSecond) {
    // Negative input becomes 0, so -3 stops the agent. The value is kept in m_params as well, so a
    // later Attach starts the new crowd agent with it.
    m_params.speed = std::max(0.0f, unitsPerSecond);
    if (Attached()) m_crowd->SetSpeed(m_id, m_params.speed);
}

void NavMeshAgent::SetAcceleration(float unitsPerSecondSquared) {
    m_params.acceleration = std::max(0.0f, unitsPerSecondSquared);
    if (Attached()) m_crowd->SetAcceleration(m_id, m_params.acceleration);
}

void NavMeshAgent::SetStoppingDistance(float distance) {
    m_params.stoppingDistance = std::max(0.0f, distance);
    if (Attached()) m_crowd->SetStoppingDistance(m_id, m_params.stoppingDistance);
}

Vec3 NavMeshAgent::velocity() const {
    return Attached() && isActiveAndEnabled() ? m_crowd->Velocity(m_id) : Vec3(0.0f);
}

// A pending destination has no path yet, so the straight-line distance stands in: from (0, 0, 0)
// to (3, 0, 4) it gives 5, even if walls make the walk longer.
float NavMeshAgent::remainingDistance() const {
    if (m_hasPending) return glm::distance(transform().position(), m_pending);
    return Attached() ? m_crowd->RemainingDistance(m_id) : 0.0f;
}

bool NavMeshAgent::pathPending() const { return m_hasPending || (Attached() && m_crowd->PathPending(m_id)); }

bool NavMeshAgent::hasPath() const { return Attached() && m_crowd->HasPath(m_id); }

bool NavMeshAgent::isPathPartial() const { return Attached() && m_crowd->IsPathPartial(m_id); }

bool NavMeshAgent::isOnNavMesh() const { return Attached() && isActiveAndEnabled() && m_crowd->IsOnNavMesh(m_id); }

bool NavMeshAgent::isOnOffMeshLink() const { return Attached() && m_crowd->TraversingLink(m_id) >= 0; }

void NavMeshAgent::BeforeStep() {
    if (!Attached() || !isActiveAndEnabled()) return;
    const Vec3 position = transform().position();
    if (glm::distance(position, m_lastWritten) > kMovedTolerance) {
        // Someone moved the object: the agent follows and keeps going where it was going.
        const bool going = m_crowd->HasPath(m_id) || m_crowd->PathPending(m_id);
        // Read before Warp, so the restored target doesn't depend on what Warp does to the path.
        const Vec3 target = m_crowd->Destination(m_id);
        m_crowd->Warp(m_id, position);
        m_lastWritten = position;
        if (going) m_crowd->SetDestination(m_id, target);
    }
    // Comes after the move check, so the search starts from where the object now stands, and a
    // pending destination replaces a restored one.
    if (m_hasPending) {
        m_hasPending = false;
        m_crowd->SetDestination(m_id, m_pending);
    }
}

void NavMeshAgent::AfterStep(float deltaTime) {
    // Off the mesh or disabled, the object keeps its own pose and m_lastWritten stays as it was.
    if (!isOnNavMesh()) return;
    transform().SetPosition(m_crowd->Position(m_id));
    m_lastWritten = transform().position();
    if (updateRotation) FaceVelocity(deltaTime);
}

void NavMeshAgent::FaceVelocity(float deltaTime) {
    Vec3 heading = m_crowd->Velocity(m_id);
    // Dropping the height keeps the object upright on slopes and links. A velocity of (0.03, 2, 0)
    // leaves a length of 0.03, below 0.05, so the facing holds and LookRotation never gets a
    // near-zero heading.
    heading.y = 0.0f;
    if (glm::length(heading) < kTurnSpeedThreshold) return;
    const Quat target = LookRotation(heading);
    // The turn is capped per step: an angular speed of 120 with a deltaTime of 0.02 allows at most
    // 2.4 towards the target.
    transform().SetRotation(RotateTowards(transform().rotation(), target, m_angularSpeed * deltaTime));
}

}  // namespace engine
