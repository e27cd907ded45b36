/*
 * Runs the player's car through real physics steps on a flat road: driving off, steering, righting
 * itself, respawning and rolling out at game over. A typical test makes the car, calls
 * OnGameStart, feeds input or an obstacle, lets seconds pass and compares the pose, the speed or
 * the drag. Without OnGameStart the car neither pushes nor accepts a respawn, and several tests
 * depend on that. The last test adds the walking figure and checks that it rides along in racing
 * mode.
 */
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "game/racing/Direction.h"
#include "tests/game/racing/CarTestSupport.h"

namespace tromble::testing {
namespace {

class PlayerCarTest : public CarTest {
protected:
    void SetUp() override {
        CarTest::SetUp();
        MakeGameManager(GameState::Ingame);
        Road();
    }
};

TEST_F(PlayerCarTest, DrivesForwardOnItsOwnUpToItsTopSpeed) {
    PlayerCar* car = MakeCar(engine::Vec3(0.0f, 0.1f, 0.0f));
    Seconds(0.5f);
    EXPECT_LT(car->Speed, 1.0f) << "no push before the start";
    car->OnGameStart();
    Seconds(3.0f);
    EXPECT_GT(car->transform().position().z, 20.0f);
    EXPECT_NEAR(car->transform().position().x, 0.0f, 0.5f) << "straight ahead without steering";
    EXPECT_GT(car->Speed, 20.0f);
    // The 2 units above the configured 30 leave room for the speed to overshoot a little between
    // physics steps.
    EXPECT_LT(car->Speed, car->m_car->MaxSpeed + 2.0f);
}

struct SteerCase {
    const char* name;
    bool left;
    bool right;
    float expectedTurnSign;  // heading change: -1 left, +1 right, 0 straight
};

// PlayerCarTest is a plain fixture, so the parameter comes in through WithParamInterface as a
// second base.
class SteeringTest : public PlayerCarTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(SteeringTest, TheHeldAreasSetTheYawAndTheWheels) {
    const SteerCase& steer = GetParam();
    PlayerCar* car = MakeCar(engine::Vec3(0.0f, 0.1f, 0.0f));
    car->OnGameStart();
    // The car is given time to get rolling, so the turn is measured on a moving car and not from a
    // standstill.
    Seconds(1.5f);
    const engine::Vec3 before = car->transform().forward();
    if (steer.left) car->OnInputDown(Direction::Left);
    if (steer.right) car->OnInputDown(Direction::Right);
    Seconds(0.5f);
    const engine::Vec3 after = car->transform().forward();
    // The upward part of the cross product of both headings, which for level vectors is the sine
    // of the turn. From (0, 0, 1) to (0.5, 0, 0.87) it is 1 x 0.5 - 0 x 0.87 = 0.5, a turn of 30
    // degrees to the right. The limit of 0.2 below asks for about 12 degrees.
    const float turn = before.z * after.x - before.x * after.z;  // > 0: turned towards +x (right)
    const float expectedYaw = steer.expectedTurnSign * car->m_car->TurnAcc;
    EXPECT_FLOAT_EQ(car->m_turnSpeed, expectedYaw);
    if (steer.expectedTurnSign == 0.0f) EXPECT_NEAR(turn, 0.0f, 0.02f);
    else EXPECT_GT(turn * steer.expectedTurnSign, 0.2f);
    // The wheels' straight-ahead angle is 180, not 0, so left lies below it and right above it.
    const float wheelTarget = 180.0f + steer.expectedTurnSign * car->m_car->WheelAngle;
    for (const auto& wheel : car->m_car->Wheels) EXPECT_FLOAT_EQ(wheel->m_turnTarget, wheelTarget);
}

// The generator puts the case's name into the test's name; googletest needs these unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Areas, SteeringTest,
                         ::testing::Values(SteerCase{"Left", true, false, -1.0f}, SteerCase{"Right", false, true, 1.0f},
                                           SteerCase{"Both", true, true, 0.0f},
                                           SteerCase{"Neither", false, false, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerCarTest, ReleasingOrSlidingOffAnAreaStopsItsSteering) {
    PlayerCar* car = MakeCar(engine::Vec3(0.0f, 0.1f, 0.0f));
    car->OnInputDown(Direction::Left);
    // Pressing the middle does not cancel the side still held; only the matching OnInputUp does.
    car->OnInputDown(Direction::Straight);
    EXPECT_TRUE(car->SteeringLeft());
    car->OnInputUp(Direction::Left);
    car->OnInputDown(Direction::Right);  // the finger slid onto the other half
    EXPECT_FALSE(car->SteeringLeft());
    EXPECT_TRUE(car->SteeringRight());
}

TEST_F(PlayerCarTest, ArrowKeysSteerLikeTheScreenHalves) {
    PlayerCar* car = MakeCar(engine::Vec3(0.0f, 0.1f, 0.0f));
    // Fed between frames, the key is picked up when the next step begins its input frame, so one
    // frame has to pass before the car can react.
    engine::Input::FeedKeyDown("Left");
    Frames(1);
    EXPECT_TRUE(car->SteeringLeft());
    EXPECT_FLOAT_EQ(car->m_turnSpeed, -car->m_car->TurnAcc);
    engine::Input::FeedKeyUp("Left");
    engine::Input::FeedKeyDown("Right");
    Frames(1);
    EXPECT_FALSE(car->SteeringLeft());
    EXPECT_FLOAT_EQ(car->m_turnSpeed, car->m_car->TurnAcc);
    // The right key is still down here. Keys and screen areas count together, so this makes both
    // sides held and the yaw speed 0, as with two areas.
    car->OnInputDown(Direction::Left);  // a key and the other area held: straight
    Frames(1);
    EXPECT_FLOAT_EQ(car->m_turnSpeed, 0.0f);
}

TEST_F(PlayerCarTest, WithoutSteeringTheSidewaysSlideDiesOut) {
    PlayerCar* car = MakeCar(engine::Vec3(0.0f, 0.1f, 0.0f));
    car->OnGameStart();
    Seconds(1.0f);
    // Adds a sideways push of 8 on top of the forward speed; less than 4 may be left of it after a
    // second.
    Body(*car).SetVelocity(Body(*car).velocity() + engine::Vec3(8.0f, 0.0f, 0.0f));
    Seconds(1.0f);
    EXPECT_LT(std::fabs(Body(*car).velocity().x), 8.0f * 0.5f);
}

TEST_F(PlayerCarTest, AToppledCarComesBackUpright) {
    // Rolled by 80 degrees, the car starts with up.y near 0.17; the 0.95 asked for below means
    // leaning by no more than about 18 degrees. The extra height keeps the tilted shell out of the
    // road.
    PlayerCar* car = MakeCar(engine::Vec3(0.0f, 1.5f, 0.0f), engine::Euler(0.0f, 30.0f, 80.0f));
    car->OnGameStart();
    Seconds(3.0f);
    const engine::Vec3 up = car->transform().up();
    EXPECT_GT(up.y, 0.95f) << "still leaning: up = " << up.x << ", " << up.y << ", " << up.z;
}

TEST_F(PlayerCarTest, ABlockedCarIsRespawnedAtTheRevivePoint) {
    PlayerCar* car = MakeCar(engine::Vec3(0.0f, 0.1f, 0.0f));
    engine::GameObject* point = Object("RevivePoint", engine::Vec3(5.0f, 0.1f, 40.0f));
    point->transform().SetRotation(engine::Euler(0.0f, 90.0f, 0.0f));
    car->SaveRevivePoint(point->transform());
    // The wall's near face is at z = 3.5 and the car's nose is 1.5 ahead of its centre, so the car
    // is held at about z = 2, below the limit of 3.
    engine::GameObject* wall = Object("Wall", engine::Vec3(0.0f, 1.0f, 4.0f));
    wall->AddComponent<engine::BoxCollider>()->SetSize(engine::Vec3(10.0f, 2.0f, 1.0f));
    car->OnGameStart();
    Seconds(1.0f);
    EXPECT_LT(car->transform().position().z, 3.0f) << "the wall holds the car";
    EXPECT_TRUE(car->Driving);
    Seconds(1.0f);
    EXPECT_FALSE(car->Driving) << "respawning";
    EXPECT_NEAR(glm::distance(car->transform().position(), point->transform().position()), 0.0f, 0.2f);
    EXPECT_NEAR(Heading(*car), 90.0f, 1.0f);
    Seconds(2.0f);
    EXPECT_TRUE(car->Driving) << "driving again 2 s after the respawn";
}

TEST_F(PlayerCarTest, RespawnIsIgnoredWhileNotDriving) {
    PlayerCar* car = MakeCar(engine::Vec3(0.0f, 0.1f, 0.0f));
    engine::GameObject* point = Object("RevivePoint", engine::Vec3(0.0f, 0.1f, 50.0f));
    car->SaveRevivePoint(point->transform());
    // Comes before OnGameStart, so the car has to stay at its start although a revive point 50
    // units ahead is already saved.
    car->Revive();
    Frames(2);
    EXPECT_LT(car->transform().position().z, 1.0f);
    car->OnGameStart();
    car->Revive();
    car->Revive();  // a second death trigger while respawning does nothing more
    Seconds(1.0f);
    EXPECT_NEAR(car->transform().position().z, 50.0f, 0.2f);
    // One second after the respawn the car is still held, since driving resumes only after 2 s.
    EXPECT_FALSE(car->Driving);
}

TEST_F(PlayerCarTest, BeforeAnyRevivePointTheCarRespawnsAtItsStart) {
    PlayerCar* car = MakeCar(engine::Vec3(0.0f, 0.1f, 0.0f));
    car->OnGameStart();
    Seconds(2.0f);
    // Makes sure the car has really left its start; otherwise the distance check below would pass
    // without any respawn.
    ASSERT_GT(car->transform().position().z, 10.0f);
    car->Revive();
    Frames(3);
    EXPECT_LT(glm::distance(car->transform().position(), engine::Vec3(0.0f, 0.1f, 0.0f)), 0.2f);
}

TEST_F(PlayerCarTest, GameOverStopsTheDrive) {
    PlayerCar* car = MakeCar(engine::Vec3(0.0f, 0.1f, 0.0f));
    car->OnGameStart();
    Seconds(2.0f);
    // Taken before the game over, as the roll-out is judged against the speed the car had at that
    // moment.
    const float speed = car->Speed;
    car->OnGameOver();
    Seconds(2.0f);
    EXPECT_FALSE(car->Driving);
    EXPECT_FLOAT_EQ(Body(*car).drag(), 1.0f);
    EXPECT_LT(car->Speed, speed * 0.5f) << "the car rolls out";
}

TEST_F(PlayerCarTest, AirborneTheCarLosesItsDragAfterTheLastContactLapses) {
    PlayerCar* car = MakeCar(engine::Vec3(0.0f, 8.0f, 0.0f));
    car->OnGameStart();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Body(*car).drag(), 1.0f) << "the start counts as a contact for 0.7 s";
    Seconds(0.3f);
    // Still above the road, so no wheel can have renewed the contact; at 0.8 s the 0.7 s of the
    // start have run out and the drag must be gone.
    ASSERT_GT(car->transform().position().y, 2.0f) << "still falling";
    EXPECT_FLOAT_EQ(Body(*car).drag(), 0.0f);
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(Body(*car).drag(), 1.0f) << "all four wheels on the road again";
}

class SeatedFigureTest : public PlayerCarTest {
protected:
    void TearDown() override {
        // GameMode is static, so the racing mode set by the test has to be undone here or later
        // tests would start in it.
        GameManager::GameMode = GameMode::Walking;
        PlayerCarTest::TearDown();
    }
};

TEST_F(SeatedFigureTest, InARaceTheFigureSitsInTheCarWithoutABodyOfItsOwn) {
    // Set before the figure is made and initialized, so that it already finds the racing mode when
    // it decides about its body.
    GameManager::GameMode = GameMode::Racing;
    // Starts 20 units beside the car, so ending within 1 unit of it shows that the figure was
    // seated and carried along.
    PlayerCharacter* figure = MakePlayer(engine::Vec3(20.0f, 0.5f, 0.0f));
    figure->Initialize();
    PlayerCar* car = MakeCar(engine::Vec3(0.0f, 0.1f, 0.0f));
    Frames(1);
    EXPECT_EQ(figure->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(figure->GetComponentInChildren<engine::Collider>(), nullptr);
    EXPECT_TRUE(figure->transform().IsChildOf(car->transform()));
    car->OnGameStart();
    Seconds(1.0f);
    EXPECT_LT(glm::distance(figure->transform().position(), car->transform().position()), 1.0f)
        << "the figure rides along";
}

}  // namespace
}  // namespace tromble::testing
