/*
 * Runs a computer-driven car through a stepped world and checks its start delay, its route, its
 * speed relative to the player's car and the cost of touching it. The tests place the player's
 * car, build an opponent and step at least one frame so that the opponent can start up. The
 * driving tests then call StartRace and let simulated time pass, while the touch test calls the
 * trigger handler directly. Distances and times are chosen together, so changing a speed or a
 * position means working out the waits again.
 */
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWalkable.h"
#include "game/racing/AICar.h"
#include "game/racing/AIWaypoint.h"
#include "tests/game/racing/CarTestSupport.h"

namespace tromble::testing {
namespace {

class AICarTest : public CarTest {
protected:
    void SetUp() override {
        CarTest::SetUp();
        MakeGameManager(GameState::Ingame);
        // The surface the agents drive on, 40 units wide and 600 long; waypoints have to lie on
        // it, the farthest being at z 250.
        Road()->AddComponent<engine::NavWalkable>()->size = engine::Vec3(40.0f, 1.0f, 600.0f);
    }

    AIWaypoint* Waypoint(const engine::Vec3& position) {
        return Object("Waypoint", position)->AddComponent<AIWaypoint>();
    }

    /// An opponent at `position` with an agent of speed 12, a body, a car and a trigger volume.
    AICar* MakeOpponent(const engine::Vec3& position, std::vector<AIWaypoint*> loop, float slowDownRadius = 30.0f) {
        // Built inactive so that the components, waypoints and radius are all in place before the
        // opponent becomes active.
        engine::GameObject* root = world.CreateGameObject("AICar", false);
        root->SetTag("AICar");
        root->transform().SetPosition(position);
        // A kinematic body is not pushed by forces, which leaves the movement to the agent.
        root->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* agent = root->AddComponent<engine::NavMeshAgent>();
        agent->SetSpeed(12.0f);
        auto* trigger = root->AddComponent<engine::BoxCollider>();
        trigger->SetSize(engine::Vec3(2.4f, 1.2f, 3.6f));
        // With a height of 1.2 centred at 0.8, the volume reaches from 0.2 to 1.4 above the root.
        trigger->SetCenter(engine::Vec3(0.0f, 0.8f, 0.0f));
        trigger->SetIsTrigger(true);
        Child(*root, "Car", engine::Vec3(0.0f))->AddComponent<Car>();
        auto* ai = root->AddComponent<AICar>();
        for (AIWaypoint* waypoint : loop) ai->m_waypoints.emplace_back(waypoint);
        ai->m_slowDownRadius = slowDownRadius;
        root->SetActive(true);
        return ai;
    }
};

TEST_F(AICarTest, WaitsForItsStartDelayThenDrivesTheLoopInOrder) {
    MakeCar(engine::Vec3(0.0f, 0.1f, -20.0f));
    AIWaypoint* first = Waypoint(engine::Vec3(0.0f, 0.0f, 20.0f));
    AIWaypoint* second = Waypoint(engine::Vec3(10.0f, 0.0f, 40.0f));
    // The radius of 500 keeps the player's car, 20 behind, from slowing the opponent and upsetting
    // the times below.
    AICar* ai = MakeOpponent(engine::Vec3(0.0f, 0.0f, 0.0f), {first, second}, 500.0f);
    ai->m_delayBeforeStart = 0.5f;
    Frames(2);
    EXPECT_EQ(ai->m_car->Lap, -1) << "the car is initialized when the opponent starts";
    EXPECT_TRUE(ai->m_car->MidpointAchieved);
    ai->StartRace();
    // 0.4 s is still inside the delay of 0.5 s, so there is no target yet; the next 0.2 s pass it.
    Seconds(0.4f);
    EXPECT_EQ(ai->m_waypointTarget, nullptr);
    Seconds(0.2f);
    EXPECT_EQ(ai->m_waypointTarget.Get(), first);
    // The first point is 20 away: within 5 of it in about 2 s, speeding up to 12 units/s.
    Seconds(2.5f);
    EXPECT_EQ(ai->m_currentWaypointIndex, 1);
    EXPECT_EQ(ai->m_waypointTarget.Get(), second);
    EXPECT_GT(glm::distance(ai->transform().position(), first->Destination()), 2.0f)
        << "it switched before reaching the point itself";
    // The second point is about 22 units from the first, so at 12 units/s this is enough to come
    // near it and wrap back to index 0.
    Seconds(2.5f);
    EXPECT_EQ(ai->m_currentWaypointIndex, 0) << "the loop starts over";
}

TEST_F(AICarTest, SlowsDownWhenFarFromThePlayersCarAheadOrBehind) {
    PlayerCar* player = MakeCar(engine::Vec3(0.0f, 0.1f, 0.0f));
    AIWaypoint* far = Waypoint(engine::Vec3(0.0f, 0.0f, 250.0f));
    AICar* ai = MakeOpponent(engine::Vec3(3.0f, 0.0f, 0.0f), {far}, 30.0f);
    Frames(1);
    ai->StartRace();
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(ai->m_agent->speed(), 12.0f) << "close to the player";
    Seconds(2.5f);  // about 36 units ahead now
    ASSERT_GE(glm::distance(ai->transform().position(), player->transform().position()), 30.0f);
    EXPECT_FLOAT_EQ(ai->m_agent->speed(), 12.0f * 0.6f);
    // Puts the player about 10 units away, inside the radius of 30, so full speed returns. The
    // later move to about 60 units ahead brings back 12 * 0.6 = 7.2, because the distance counts
    // in either direction.
    Body(*player).SetPosition(ai->transform().position() + engine::Vec3(-3.0f, 0.1f, 10.0f));
    Frames(2);
    EXPECT_FLOAT_EQ(ai->m_agent->speed(), 12.0f);
    Body(*player).SetPosition(ai->transform().position() + engine::Vec3(-3.0f, 0.1f, 60.0f));
    Frames(2);
    EXPECT_FLOAT_EQ(ai->m_agent->speed(), 12.0f * 0.6f) << "far behind the player as well";
}

// The limit is inclusive: at a distance equal to the radius the speed is already 7.2. The waypoint
// is only 1 unit away, so the opponent hardly moves.
TEST_F(AICarTest, ExactlyAtTheRadiusTheOpponentIsSlowed) {
    PlayerCar* player = MakeCar(engine::Vec3(0.0f, 0.0f, 0.0f));
    AICar* ai = MakeOpponent(engine::Vec3(0.0f, 0.0f, 40.0f), {Waypoint(engine::Vec3(0.0f, 0.0f, 41.0f))}, 30.0f);
    Frames(1);
    ai->StartRace();
    Frames(1);
    ai->m_slowDownRadius = glm::distance(ai->transform().position(), player->transform().position());
    Frames(1);
    // Measured again after a frame, since any remaining movement would make the first measurement
    // differ from the current distance.
    ai->m_slowDownRadius = glm::distance(ai->transform().position(), player->transform().position());
    Frames(1);
    EXPECT_FLOAT_EQ(ai->m_agent->speed(), 12.0f * 0.6f);
}

TEST_F(AICarTest, TouchingAnOpponentCostsThePlayerFifteenPercentOncePerTouch) {
    PlayerCar* player = MakeCar(engine::Vec3(0.0f, 0.1f, 0.0f));
    // Placed 20 units away so that only the direct handler calls count as touches.
    AICar* ai = MakeOpponent(engine::Vec3(20.0f, 0.0f, 0.0f), {}, 500.0f);
    Frames(1);
    engine::Collider* shell = player->GetComponent<engine::BoxCollider>();
    Body(*player).SetVelocity(engine::Vec3(0.0f, 0.0f, 20.0f));
    ai->OnTriggerEnter(*shell);
    // 15 percent off 20 leaves 17. A second deduction for the ball would leave 14.45. No frame is
    // stepped in between, so the simulation cannot change the velocity.
    EXPECT_NEAR(Body(*player).velocity().z, 17.0f, 1e-3f);
    engine::GameObject* other = Object("Ball");
    ai->OnTriggerEnter(*other->AddComponent<engine::SphereCollider>());
    EXPECT_NEAR(Body(*player).velocity().z, 17.0f, 1e-3f) << "untagged colliders do not count";
}

}  // namespace
}  // namespace tromble::testing
