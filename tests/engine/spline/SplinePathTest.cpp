#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/spline/SplineFollowerState.h"
#include "engine/spline/SplinePath.h"

using engine::SplineFollowerState;
using engine::SplinePath;
using engine::Vec3;

namespace {

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance) {
    EXPECT_LT(glm::distance(actual, expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

// Unevenly spaced points on a line: a uniform Catmull-Rom would overshoot between them.
const SplinePath kStraight({{0, 0, 0}, {1, 0, 0}, {10, 0, 0}});
// An arch symmetric about x = 5.
const SplinePath kArch({{0, 0, 0}, {2, 0, 4}, {5, 0, 5}, {8, 0, 4}, {10, 0, 0}});
// A square loop of side 10.
const SplinePath kLoop({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true);

TEST(SplinePath, StraightPathIsParameterisedByDistance) {
    EXPECT_NEAR(kStraight.Length(), 10.0f, 1e-3f);
    for (float fraction : {0.0f, 0.05f, 0.1f, 0.37f, 0.5f, 0.9f, 1.0f}) {
        SCOPED_TRACE(fraction);
        ExpectNear(kStraight.Evaluate(fraction), {10.0f * fraction, 0, 0}, 2e-3f);
        ExpectNear(kStraight.Tangent(fraction), {1, 0, 0}, 1e-3f);
    }
    // Open paths clamp.
    ExpectNear(kStraight.Evaluate(-0.5f), {0, 0, 0}, 1e-4f);
    ExpectNear(kStraight.Evaluate(1.5f), {10, 0, 0}, 1e-4f);
}

TEST(SplinePath, CurvedPathPassesThroughItsPointsAtUniformSpeed) {
    // By symmetry the apex is half way along, heading +X.
    ExpectNear(kArch.Evaluate(0.5f), {5, 0, 5}, 2e-3f);
    ExpectNear(kArch.Tangent(0.5f), {1, 0, 0}, 1e-3f);
    ExpectNear(kArch.Evaluate(0.0f), {0, 0, 0}, 1e-4f);
    ExpectNear(kArch.Evaluate(1.0f), {10, 0, 0}, 1e-4f);

    float previous = -1.0f;
    for (const Vec3& point : kArch.Points()) {
        const float fraction = kArch.Project(point);
        EXPECT_GT(fraction, previous);
        ExpectNear(kArch.Evaluate(fraction), point, 2e-3f);
        previous = fraction;
    }
    // Equal steps of fraction cover equal distances.
    constexpr int kSteps = 100;
    const float step = kArch.Length() / kSteps;
    for (int i = 0; i < kSteps; ++i) {
        const float chord = glm::distance(kArch.Evaluate(float(i) / kSteps), kArch.Evaluate(float(i + 1) / kSteps));
        EXPECT_NEAR(chord, step, step * 0.01f) << i;
    }
}

TEST(SplinePath, ClosedLoopWrapsAndIsSmoothAtTheSeam) {
    ASSERT_TRUE(kLoop.IsClosed());
    ExpectNear(kLoop.Evaluate(0.0f), {0, 0, 0}, 1e-4f);
    ExpectNear(kLoop.Evaluate(1.0f), {0, 0, 0}, 1e-4f);
    ExpectNear(kLoop.Evaluate(0.25f), {10, 0, 0}, 2e-3f);  // corners a quarter apart
    for (float fraction : {0.1f, 0.6f, 0.93f}) {
        SCOPED_TRACE(fraction);
        ExpectNear(kLoop.Evaluate(fraction + 1.0f), kLoop.Evaluate(fraction), 1e-3f);
        ExpectNear(kLoop.Evaluate(fraction - 2.0f), kLoop.Evaluate(fraction), 1e-3f);
    }
    ExpectNear(kLoop.Tangent(0.9999f), kLoop.Tangent(0.0001f), 0.01f);
    // Just before the seam on the last side projects near the end of the lap, not its start.
    EXPECT_GT(kLoop.Project({-0.5f, 0.0f, 1.5f}), 0.9f);
    EXPECT_LT(kLoop.Project({1.5f, 0.0f, -0.5f}), 0.1f);
    // A repeated first point closing the loop changes nothing.
    const SplinePath repeated({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {0, 0, 0}}, true);
    EXPECT_NEAR(repeated.Length(), kLoop.Length(), 1e-4f);
}

// A winding closed track whose far parts come close to each other: the projection must find the
// nearest part anywhere on it, never one it met first.
TEST(SplinePath, ProjectionOnAWindingTrackIsNoFartherThanAnyPointOfIt) {
    const SplinePath track(
        {{0, 0, 0}, {20, 0, 0}, {20, 0, 8}, {2, 0, 8}, {2, 0, 12}, {20, 0, 12}, {20, 2, 20}, {-5, 0, 20}, {-5, 0, 4}},
        true);
    for (float x = -8.0f; x <= 24.0f; x += 1.7f) {
        for (float z = -4.0f; z <= 24.0f; z += 1.3f) {
            const Vec3 position(x, 0.5f, z);
            float nearest = std::numeric_limits<float>::max();
            for (int i = 0; i < 4000; ++i)
                nearest = std::min(nearest, glm::distance(track.Evaluate(i / 4000.0f), position));
            const float fraction = track.Project(position);
            EXPECT_LT(glm::distance(track.Evaluate(fraction), position), nearest + 0.01f) << x << ", " << z;
            for (float near : {0.0f, 0.3f, 0.77f, fraction})
                EXPECT_EQ(track.Project(position, near), fraction) << "a hint changes nothing: " << near;
        }
    }
}

TEST(SplinePath, ProjectionFindsTheNearestFractionBesideThePath) {
    struct Case {
        const SplinePath* path;
        Vec3 position;
        float fraction;
    };
    const Case cases[] = {
        {&kStraight, {3, 0, 2}, 0.3f},   {&kStraight, {7, 1, -3}, 0.7f}, {&kStraight, {-5, 0, 0}, 0.0f},
        {&kStraight, {15, 0, 1}, 1.0f},  {&kArch, {5, 0, 7}, 0.5f},  // above the apex
        {&kArch, {5, 0, 4}, 0.5f},                                   // inside the arch, nearer the apex than the legs
        {&kLoop, {10.5f, 0, 5}, 0.375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        EXPECT_NEAR(c.path->Project(c.position), c.fraction, 2e-3f);
    }
    // Points offset sideways from the curve project back to where they were offset from.
    for (float fraction : {0.02f, 0.2f, 0.45f, 0.61f, 0.87f, 0.98f}) {
        SCOPED_TRACE(fraction);
        const Vec3 side = glm::normalize(glm::cross(kArch.Tangent(fraction), engine::Vectors::Up));
        EXPECT_NEAR(kArch.Project(kArch.Evaluate(fraction) + side * 0.8f), fraction, 1e-3f);
        EXPECT_NEAR(kArch.Project(kArch.Evaluate(fraction) - side * 0.8f), fraction, 1e-3f);
    }
}

TEST(SplinePath, TooFewPointsLogAndGiveAnEmptyPath) {
    engine::ScopedLogCapture log;
    const SplinePath none(std::vector<Vec3>{});
    const SplinePath one({{1, 2, 3}, {1, 2, 3}});
    EXPECT_FALSE(none.IsValid());
    EXPECT_FALSE(one.IsValid());
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("needs at least 2 distinct points, got 1 of 2"));
    EXPECT_EQ(none.Evaluate(0.5f), Vec3(0.0f));
    EXPECT_EQ(one.Evaluate(0.5f), Vec3(1, 2, 3));
    EXPECT_EQ(one.Project({5, 5, 5}), 0.0f);
    EXPECT_EQ(one.Tangent(0.5f), engine::Vectors::Forward);

    const SplinePath twoLoop({{0, 0, 0}, {4, 0, 0}}, true);
    EXPECT_FALSE(twoLoop.IsClosed());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "stays open"));
    EXPECT_NEAR(twoLoop.Length(), 4.0f, 1e-4f);
}

TEST(SplineFollowerState, OpenPathReportsItsEndOncePerArrival) {
    SplineFollowerState follower;
    follower.SetSpeed(2.0f);  // kStraight is 10 long: the end comes after 5 s
    int reports = 0;
    for (int frame = 0; frame < 60; ++frame) {
        reports += follower.Advance(kStraight, 0.1f);
        if (frame == 9) {
            EXPECT_NEAR(follower.Fraction(), 0.2f, 1e-4f);
            ExpectNear(follower.Position(kStraight), {2, 0, 0}, 2e-3f);
        }
    }
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(follower.EndReached());
    EXPECT_EQ(follower.Fraction(), 1.0f);

    follower.SetFraction(0.9f);  // rewound: it may report again
    EXPECT_FALSE(follower.EndReached());
    follower.SetAutoFollow(false);
    EXPECT_FALSE(follower.Advance(kStraight, 10.0f));
    EXPECT_EQ(follower.Fraction(), 0.9f);
    follower.SetAutoFollow(true);
    EXPECT_TRUE(follower.Advance(kStraight, 1.0f));

    follower.SetFraction(0.1f);
    follower.SetSpeed(-5.0f);  // backwards: stops at the start without a report
    EXPECT_FALSE(follower.Advance(kStraight, 1.0f));
    EXPECT_EQ(follower.Fraction(), 0.0f);
}

TEST(SplineFollowerState, LoopReportsEachLapAndFacesAlongThePath) {
    SplineFollowerState follower;
    follower.SetSpeed(kLoop.Length() / 2.0f);  // one lap every 2 s
    int reports = 0;
    for (int frame = 0; frame < 50; ++frame) {
        reports += follower.Advance(kLoop, 0.1f);
    }
    EXPECT_EQ(reports, 2);
    EXPECT_NEAR(follower.Fraction(), 0.5f, 1e-3f);
    EXPECT_FALSE(follower.EndReached());

    follower.SetFraction(0.125f);  // middle of the first side, heading +X
    const Vec3 forward = follower.Rotation(kLoop) * engine::Vectors::Forward;
    ExpectNear(forward, kLoop.Tangent(0.125f), 1e-4f);
    EXPECT_GT(forward.x, 0.9f);
}

}  // namespace
