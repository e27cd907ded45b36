#pragma once
/// A computer-driven opponent: its navigation agent drives a loop of waypoints, it slows down
/// when far from the player's car so races stay close, and it bumps the player's car.
///
/// Rules:
/// - At start it takes its agent (`m_origSpeed` := the agent's speed), body and `Car`, and
///   initializes the car (lap −1, midpoint set, engine sound on).
/// - `StartRace()`: after `m_delayBeforeStart` (scaled) the target is the first waypoint.
/// - Every frame: engine pitch and wheel spin follow the body's speed; with a target, closer
///   than 5 units to it (strictly) moves on to the next waypoint (the loop repeats); at or beyond
///   `m_slowDownRadius` from the player's car, ahead or behind, the agent runs at 60 % of
///   `m_origSpeed`, else at `m_origSpeed`.
/// - A collider tagged "Player" entering its trigger volume costs the player's car 15 % of its
///   velocity, once per entry. The opponent's own body is kinematic while its agent drives it,
///   so its push on the player comes from that moving body.
/// - Opponents are not stopped at the end of the race.
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Routine.h"

namespace engine {
class NavMeshAgent;
class Rigidbody;
}  // namespace engine

namespace tromble {

class AIWaypoint;
class Car;

class AICar : public engine::Component {
public:
    /// Within this distance (strictly) of its target the car heads for the next waypoint.
    static constexpr float kWaypointReachedDistance = 5.0f;
    /// Share of the authored speed driven when far from the player's car.
    static constexpr float kSlowDownFactor = 0.6f;
    /// Share of its velocity the player's car keeps when bumped.
    static constexpr float kBumpVelocityKept = 0.85f;

    std::vector<engine::Ref<AIWaypoint>> m_waypoints;
    float m_delayBeforeStart = 0.0f;
    float m_slowDownRadius = 30.0f;

    // Runtime state.
    float m_origSpeed = 0.0f;
    engine::Ref<engine::Rigidbody> m_rb;
    engine::Ref<Car> m_car;
    engine::Ref<engine::NavMeshAgent> m_agent;
    engine::Ref<AIWaypoint> m_waypointTarget;
    int m_currentWaypointIndex = 0;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void StartRace();

    static void Reflect(engine::TypeBuilder<AICar>& type);

private:
    engine::Routine StartRoutine();
    void SetWaypoint(AIWaypoint& waypoint);
    void NextWaypoint();
    void RubberBand();
    float BodySpeed() const;
};

}  // namespace tromble
