/*
 * Drives a plain Car component to check two values it derives: whether it counts as grounded and
 * how far it is through the race. The tests write the inputs themselves, such as the wheels'
 * contact flags, the grounded timer and the spline, then call Initialize and let world time pass.
 * Child parts have to exist before Initialize, because that call is what the wheel count is
 * checked after.
 */
#include <gtest/gtest.h>

#include "engine/spline/Spline.h"
#include "engine/spline/SplineProjector.h"
#include "tests/game/racing/CarTestSupport.h"

namespace tromble::testing {
namespace {

class CarPartsTest : public CarTest {};

TEST_F(CarPartsTest, GroundContactIsConfirmedAtMostEverySevenTenthsOfASecond) {
    engine::GameObject* object = Object("Car");
    Car* car = object->AddComponent<Car>();
    CarWheel* front = Child(*object, "Front", engine::Vec3(0.0f))->AddComponent<CarWheel>();
    CarWheel* rear = Child(*object, "Rear", engine::Vec3(0.0f))->AddComponent<CarWheel>();
    car->Initialize();
    ASSERT_EQ(car->Wheels.size(), 2u);
    EXPECT_TRUE(car->IsGrounded()) << "a fresh contact counts for 0.7 s, wheels or not";
    // Puts the timer at its limit, so the start's free contact is used up and the answer rests on
    // the wheels alone.
    car->m_groundedTimer = 0.7f;
    front->IsGrounded = true;
    EXPECT_FALSE(car->IsGrounded()) << "one wheel in the air";
    rear->IsGrounded = true;
    EXPECT_TRUE(car->IsGrounded());
    EXPECT_FLOAT_EQ(car->m_groundedTimer, 0.0f);
    front->IsGrounded = rear->IsGrounded = false;
    Seconds(0.5f);
    EXPECT_TRUE(car->IsGrounded()) << "the last confirmation still holds";
    // 0.5 s + 0.3 s = 0.8 s since both wheels last confirmed, past the 0.7 s limit.
    Seconds(0.3f);
    EXPECT_FALSE(car->IsGrounded());
}

TEST_F(CarPartsTest, TotalProgressIsTheLapPlusTheShareOfTheTrackCovered) {
    engine::GameObject* trackObject = Object("Track");
    auto* track = trackObject->AddComponent<engine::Spline>();
    track->points = {{0, 0, 0}, {0, 0, 100}};
    engine::GameObject* object = Object("Car", engine::Vec3(0.0f, 0.0f, 25.0f));
    Car* car = object->AddComponent<Car>();
    auto* projector = object->AddComponent<engine::SplineProjector>();
    projector->spline = track;
    car->m_spline = projector;
    car->Initialize();
    EXPECT_EQ(car->Lap, -1);
    EXPECT_TRUE(car->MidpointAchieved);
    Frames(1);
    EXPECT_NEAR(car->LapProgress, 0.25f, 0.01f);
    // Lap starts at -1, so two calls bring it to 1; the car stands 25 units along a 100 unit
    // track, which gives 1 + 0.25.
    car->AddLap();
    car->AddLap();
    EXPECT_NEAR(car->TotalProgress(), 1.25f, 0.01f);
}

}  // namespace
}  // namespace tromble::testing
