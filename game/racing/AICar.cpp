/*
 * Drives a rival car through its navigation agent and keeps the shared Car part in step. Start
 * finds the components, and StartRace runs a coroutine that sets the first target after the delay.
 * From then on Update checks the distance to m_waypointTarget, moves along the list when close and
 * sets the agent's speed by the gap to the player's car.
 */
#include "game/racing/AICar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/LevelRun.h"
#include "game/racing/AIWaypoint.h"
#include "game/racing/Car.h"
#include "game/racing/PlayerCar.h"

namespace tromble {

void AICar::Reflect(engine::TypeBuilder<AICar>& type) {
    type.Field("m_waypoints", &AICar::m_waypoints)
        .Field("m_delayBeforeStart", &AICar::m_delayBeforeStart)
        .Field("m_slowDownRadius", &AICar::m_slowDownRadius);
    type.Operation("StartRace", &AICar::StartRace);
}
TROMBLE_COMPONENT(AICar);

void AICar::Start() {
    m_agent = GetComponent<engine::NavMeshAgent>();
    if (engine::NavMeshAgent* agent = m_agent.Get()) m_origSpeed = agent->speed();
    else engine::Log::Error("AICar on " + name() + ": no NavMeshAgent; the car cannot drive");
    m_rb = GetComponent<engine::Rigidbody>();
    m_car = GetComponentInChildren<Car>();
    if (Car* car = m_car.Get()) car->Initialize();
}

void AICar::StartRace() { StartCoroutine(StartRoutine()); }

engine::Routine AICar::StartRoutine() {
    co_await engine::WaitForSeconds(m_delayBeforeStart);
    // Ending here leaves m_waypointTarget unset, so Update returns before it reaches NextWaypoint,
    // whose modulo needs a non-empty list.
    if (m_waypoints.empty() || !m_waypoints.front()) {
        engine::Log::Warning("AICar on " + name() + ": no waypoints; the car stays at the start");
        co_return;
    }
    m_currentWaypointIndex = 0;
    SetWaypoint(*m_waypoints.front());
}

void AICar::SetWaypoint(AIWaypoint& waypoint) {
    m_waypointTarget = &waypoint;
    if (engine::NavMeshAgent* agent = m_agent.Get()) agent->SetDestination(waypoint.Destination());
}

void AICar::NextWaypoint() {
    // Wraps from the last entry to the first: with 4 waypoints, index 3 gives (3 + 1) % 4 = 0. An
    // empty entry keeps the old target but the index has moved on, so the next frame in range
    // tries the entry after it.
    m_currentWaypointIndex = (m_currentWaypointIndex + 1) % static_cast<int>(m_waypoints.size());
    if (AIWaypoint* next = m_waypoints[m_currentWaypointIndex].Get()) SetWaypoint(*next);
}

float AICar::BodySpeed() const {
    if (const engine::Rigidbody* body = m_rb.Get()) return glm::length(body->velocity());
    if (const engine::NavMeshAgent* agent = m_agent.Get()) return glm::length(agent->velocity());
    return 0.0f;
}

void AICar::Update() {
    const float speed = BodySpeed();
    Car* car = m_car.Get();
    // Comes before the target check, so the pitch is also set while the car waits at the start.
    if (car) car->EngineAudio(speed);
    AIWaypoint* target = m_waypointTarget.Get();
    if (!target) return;
    if (target->DistanceToWaypoint(transform().position()) < kWaypointReachedDistance) NextWaypoint();
    RubberBand();
    if (car) car->UpdateWheels(speed);
}

void AICar::RubberBand() {
    engine::NavMeshAgent* agent = m_agent.Get();
    const PlayerCar* player = PlayerCar::Instance();
    if (!agent || !player) return;
    const float distance = glm::distance(transform().position(), player->transform().position());
    // Scales the stored m_origSpeed, not the agent's current speed, so the cut doesn't compound
    // over frames: 20 becomes 12 when far and returns to 20 when near.
    agent->SetSpeed(distance >= m_slowDownRadius ? m_origSpeed * kSlowDownFactor : m_origSpeed);
}

void AICar::OnTriggerEnter(engine::Collider& other) {
    if (!LevelRun::IsPlayer(other)) return;
    if (PlayerCar* player = PlayerCar::Instance()) player->MultiplyVelocity(kBumpVelocityKept);
}

}  // namespace tromble
