/*
 * Pins the conventions of the math helpers: which way positive angles turn, the order of Euler
 * rotations, the range of returned angles, and the results for edge inputs such as a zero
 * direction. Rotations are compared by what they do to a vector.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void ExpectVecNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(MathTest, PositiveYawTurnsForwardTowardsRight) {
    ExpectVecNear(Euler(0, 90, 0) * Vectors::Forward, Vectors::Right);
    ExpectVecNear(Euler(90, 0, 0) * Vectors::Forward, Vectors::Down);
}

TEST(MathTest, EulerAppliesZThenXThenY) {
    const Quat combined = Euler(30, 40, 50);
    // A quaternion product applies its rightmost factor first: 50 degrees about Z, then 30 about
    // X, then 40 about Y.
    const Quat manual = AngleAxis(40, Vectors::Up) * AngleAxis(30, Vectors::Right) * AngleAxis(50, Vectors::Forward);
    ExpectVecNear(combined * Vec3(1, 2, 3), manual * Vec3(1, 2, 3));
}

TEST(MathTest, EulerAnglesRoundTripIntoZeroTo360) {
    const Vec3 cases[] = {{10, 20, 30}, {-10, -20, -30}, {80, 350, 5}, {0, 270, 0}, {45, 0, 180}};
    for (const Vec3& angles : cases) {
        const Vec3 back = EulerAngles(Euler(angles));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // Different angle triples can describe the same rotation, so the rotated vectors are
        // compared, not the angles.
        ExpectVecNear(Euler(back) * Vec3(1, 2, 3), Euler(angles) * Vec3(1, 2, 3), 1e-3f);
    }
    ExpectVecNear(EulerAngles(Euler(-10, -20, -30)), Vec3(350, 340, 330), 1e-2f);
}

TEST(MathTest, LookRotationPointsForwardAlongDirection) {
    const Vec3 direction = glm::normalize(Vec3(1, 0.5f, -2));
    ExpectVecNear(LookRotation(direction) * Vectors::Forward, direction);
    EXPECT_NEAR((LookRotation(Vectors::Right) * Vectors::Up).y, 1.0f, 1e-5f);
    // A zero vector has no direction to look along; the result leaves forward unchanged.
    ExpectVecNear(LookRotation(Vec3(0)) * Vectors::Forward, Vectors::Forward);
}

TEST(MathTest, SmoothStepAndSmoothDamp) {
    EXPECT_FLOAT_EQ(SmoothStep(0, 10, 0.5f), 5.0f);
    // A factor above 1 is clamped, so the result stops at the end value.
    EXPECT_FLOAT_EQ(SmoothStep(0, 10, 2.0f), 10.0f);
    // By t * t * (3 - 2t), 0.0625 * 2.5 = 0.15625.
    EXPECT_NEAR(SmoothStep(0, 1, 0.25f), 0.15625f, 1e-6f);

    float velocity = 0.0f;
    float value = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        // The velocity is carried from call to call through the reference, so it must persist
        // across the loop.
        value = SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
        EXPECT_LE(value, 10.0f);  // critically damped: never overshoots
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST(MathTest, AngleHelpers) {
    // The shorter way round is taken: 350 to 10 passes through 360, giving 20 and not -340.
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20.0f);
    EXPECT_NEAR(SignedAngle(Vectors::Forward, Vectors::Right, Vectors::Up), 90.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Repeat(-1.0f, 3.0f), 2.0f);
    ExpectVecNear(RotateAround(Vec3(1, 0, 0), Vec3(0), Euler(0, 90, 0)), Vec3(0, 0, -1));
}

}  // namespace
