// Spline, follower and projector components on objects: world-space paths from local points or
// children, following at a speed with the end event, set by fraction, removal, projection.
#include <gtest/gtest.h>

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplineProjector.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Counts how often an authored event calls it. Reflect exposes Count by name, which is how the
// onEndReached entry in the scene text below reaches it.
struct EndCounter : Component {
    int ends = 0;
    void Count() { ++ends; }
    static void Reflect(TypeBuilder<EndCounter>& type) { type.Operation("Count", &EndCounter::Count); }
};
TROMBLE_COMPONENT(EndCounter);

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance) {
    EXPECT_LT(glm::distance(actual, expected), tolerance)
        << "got (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// Gives each test its own world with one track in it. The track and spline pointers refer to
// objects created through world, so they must not be used after those are destroyed.
class SplineScene : public ::testing::Test {
protected:
    /// A straight 10-unit track along +Z from the track object's origin at (2, 0, 0).
    SplineScene() {
        track = world.CreateGameObject("Track");
        track->transform().SetPosition(Vec3(2.0f, 0.0f, 0.0f));
        spline = track->AddComponent<Spline>();
        // Points are local to the track object: with the object at x = 2, the middle point lies at
        // (2, 0, 5) in the world.
        spline->points = {Vec3(0.0f), Vec3(0.0f, 0.0f, 5.0f), Vec3(0.0f, 0.0f, 10.0f)};
    }
    SplineFollower* AddFollower(float speed) {
        // The runner starts inactive so that its spline and speed are set before it wakes; waking
        // is when the follower first places the object on the path.
        GameObject* runner = world.CreateGameObject("Runner", false);
        auto* follower = runner->AddComponent<SplineFollower>();
        follower->spline = spline;
        follower->followSpeed = speed;
        runner->SetActive(true);
        return follower;
    }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame count, so a product just under a whole number
        // does not lose a step: 0.25 s gives 15 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) world.Step(kFrame);
    }
    World world;
    GameObject* track;
    Spline* spline;
};

TEST_F(SplineScene, PathIsInWorldSpaceAndFollowsTheSplineObject) {
    ExpectNear(spline->EvaluatePosition(0.5f), Vec3(2.0f, 0.0f, 5.0f), 1e-3f);
    EXPECT_NEAR(spline->Length(), 10.0f, 1e-3f);
    track->transform().SetEulerAngles(Vec3(0.0f, 90.0f, 0.0f));  // +Z now points along +X
    // The end lies 10 units along the turned axis from the origin at x = 2, so x becomes 12. No
    // step is run in between: the path must notice the new rotation when asked.
    ExpectNear(spline->EvaluatePosition(1.0f), Vec3(12.0f, 0.0f, 0.0f), 1e-3f);
    ExpectNear(spline->EvaluateDirection(0.5f), Vec3(1.0f, 0.0f, 0.0f), 1e-3f);
}

TEST_F(SplineScene, ChildrenInOrderMakeThePathAndMovingOneReshapesIt) {
    GameObject* route = world.CreateGameObject("Route");
    auto* fromChildren = route->AddComponent<Spline>();
    fromChildren->useChildren = true;
    for (const Vec3& p : {Vec3(0, 0, 0), Vec3(4, 0, 0), Vec3(4, 0, 4)}) {
        GameObject* node = world.CreateGameObject("Node", false);  // inactive nodes count too
        node->transform().SetParent(&route->transform(), false);
        node->transform().SetLocalPosition(p);
    }
    // The straight legs measure 4 + 4 = 8, and a curve through the same three points cannot be
    // shorter.
    EXPECT_GT(fromChildren->Length(), 8.0f - 1e-3f);
    ExpectNear(fromChildren->EvaluatePosition(1.0f), Vec3(4, 0, 4), 1e-3f);
    // Taken after an evaluation and compared after another one, so the check holds whether the
    // path is rebuilt at the move or at the next use.
    const auto version = fromChildren->Version();
    route->transform().GetChild(2)->SetLocalPosition(Vec3(4, 0, 8));
    ExpectNear(fromChildren->EvaluatePosition(1.0f), Vec3(4, 0, 8), 1e-3f);
    EXPECT_GT(fromChildren->Version(), version);
}

TEST_F(SplineScene, FollowerRunsAtItsSpeedAndReportsTheEndOnce) {
    SplineFollower* follower = AddFollower(4.0f);
    int codeEnds = 0;
    const Subscription listener = follower->onEndReached.Subscribe([&] { ++codeEnds; });
    ExpectNear(follower->transform().position(), Vec3(2.0f, 0.0f, 0.0f), 1e-3f);  // placed on awake
    Seconds(1.0f);
    // One second at speed 4 covers 4 units; the tolerance is the distance of one frame, about
    // 0.067.
    EXPECT_NEAR(follower->transform().position().z, 4.0f, 4.0f * kFrame + 1e-3f);
    EXPECT_NEAR(follower->transform().eulerAngles().y, 0.0f, 0.5f);  // faces along +Z
    EXPECT_EQ(codeEnds, 0);
    // Three seconds in total would cover 12 units of a 10-unit path, so the follower must stop at
    // the end instead of running past it.
    Seconds(2.0f);
    EXPECT_EQ(codeEnds, 1);
    EXPECT_TRUE(follower->endReached());
    ExpectNear(follower->transform().position(), Vec3(2.0f, 0.0f, 10.0f), 1e-3f);
    Seconds(1.0f);
    EXPECT_EQ(codeEnds, 1);  // it waits at the end without firing again

    // Setting the fraction moves the object at once, without waiting for a step.
    follower->SetPercent(0.5f);
    ExpectNear(follower->transform().position(), Vec3(2.0f, 0.0f, 5.0f), 1e-3f);
    // The remaining 5 units take 1.25 s at speed 4.
    Seconds(1.5f);
    EXPECT_EQ(codeEnds, 2);  // re-armed by moving back
}

TEST_F(SplineScene, AutoFollowOffHoldsAndLeavesTheObjectToOthers) {
    SplineFollower* follower = AddFollower(4.0f);
    Seconds(0.5f);
    follower->autoFollow = false;
    const float held = follower->percent();
    // Puts the object off the path; while autoFollow is off the follower must not write the
    // position back, hence the exact comparison below.
    follower->transform().SetPosition(Vec3(-3.0f, 1.0f, 0.0f));
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(follower->percent(), held);
    EXPECT_EQ(follower->transform().position(), Vec3(-3.0f, 1.0f, 0.0f));
    follower->autoFollow = true;
    Seconds(0.25f);
    // Following resumes from the held fraction, not from where the object was put: 0.25 s at speed
    // 4 is 1 unit, or 0.1 of the path.
    EXPECT_NEAR(follower->percent(), held + 0.1f, 0.01f);
}

TEST_F(SplineScene, RemovedFollowerLeavesTheObjectWhereItIs) {
    SplineFollower* follower = AddFollower(4.0f);
    // Taken before the follower is destroyed, because the object has to be reached without it
    // afterwards.
    GameObject& runner = follower->gameObject();
    Seconds(0.5f);
    world.Destroy(follower);
    // The lookup must come back empty straight after Destroy, before any step has run.
    EXPECT_EQ(runner.GetComponent<SplineFollower>(), nullptr);
    world.Step(kFrame);
    const Vec3 stopped = runner.transform().position();
    Seconds(0.5f);
    EXPECT_EQ(runner.transform().position(), stopped);
}

TEST_F(SplineScene, ProjectorGivesTheFractionNearestItsTarget) {
    GameObject* car = world.CreateGameObject("Car");
    auto* projector = world.CreateGameObject("Lap")->AddComponent<SplineProjector>();
    projector->spline = spline;
    projector->target = &car->transform();
    struct Case {
        Vec3 position;
        float percent;
    };
    // The track runs along Z at x = 2, so sideways and vertical offsets do not count: z = 4 gives
    // 0.4. Positions before the start or past the end clamp to 0 and 1.
    for (const Case& c : {Case{{5.0f, 0.0f, 4.0f}, 0.4f}, Case{{-1.0f, 2.0f, 7.5f}, 0.75f},
                          Case{{2.0f, 0.0f, -3.0f}, 0.0f}, Case{{2.0f, 0.0f, 14.0f}, 1.0f}}) {
        car->transform().SetPosition(c.position);
        // No step is run after moving the car, so percent() has to work from the current
        // positions.
        EXPECT_NEAR(projector->percent(), c.percent, 1e-3f) << c.position.z;
    }
    ExpectNear(projector->ProjectedPosition(), Vec3(2.0f, 0.0f, 10.0f), 1e-3f);
    track->transform().SetPosition(Vec3(2.0f, 0.0f, 4.0f));  // the track moves under the car
    // The track now spans z = 4 to 14 with the car still at 14; at z = 9 the fraction becomes (9 -
    // 4) / 10 = 0.5.
    EXPECT_NEAR(projector->percent(), 1.0f, 1e-3f);
    car->transform().SetPosition(Vec3(2.0f, 0.0f, 9.0f));
    EXPECT_NEAR(projector->percent(), 0.5f, 1e-3f);
}

TEST(SplineContent, FollowerFromAFileFiresItsAuthoredEndCallsOnALoop) {
    World world;
    // Chaser names no spline and has to find the one on its parent Ring. Lap refers to an object
    // that has no Spline, which must be logged without failing the build.
    const char* scene = R"({"objects": [
      {"id": "counter", "name": "Counter", "components": [{"type": "EndCounter"}]},
      {"name": "Ring", "components": [{"type": "Spline", "closed": true,
        "points": [[0, 0, 0], [10, 0, 0], [10, 0, 10], [0, 0, 10]]}],
       "children": [{"name": "Chaser", "active": true, "components": [{"type": "SplineFollower", "followSpeed": 20,
         "startPercent": 0.5, "onEndReached": [{"target": "@counter", "component": "EndCounter", "op": "Count"}]}]}]},
      {"name": "Lap", "position": [5, 0, -2], "components": [{"type": "SplineProjector", "spline": "@counter"}]}
    ]})";
    ScopedLogCapture log;
    ASSERT_TRUE(SceneLoader::BuildScene(world, SceneLoader::Parse(scene, "scenes/Ring.json"), "scenes/Ring.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field 'spline'")) << "a reference to an object without a spline";
    auto* follower = world.FindObjectOfType<SplineFollower>();
    ASSERT_NE(follower, nullptr);
    ASSERT_NE(follower->spline.Get(), nullptr);  // found on the parent
    auto* counter = world.FindObjectOfType<EndCounter>();
    const float length = follower->spline->Length();
    // Half a lap to the start, then one full lap: two passes over the start.
    const int frames = static_cast<int>(1.5f * length / 20.0f / kFrame) + 2;
    // The frame count includes two spare frames, so truncation and float rounding cannot leave the
    // follower just short of its second pass.
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
    EXPECT_EQ(counter->ends, 2);
    // On a closed path the follower runs on past the seam, so it never rests in the reached state.
    EXPECT_FALSE(follower->endReached());
    EXPECT_FLOAT_EQ(world.FindObjectOfType<SplineProjector>()->percent(), 0.0f);  // no path: 0
}

TEST(SplineContent, TooFewPointsAreReportedWithTheObjectName) {
    World world;
    auto* spline = world.CreateGameObject("Stub")->AddComponent<Spline>();
    // Two equal points count as one distinct point, too few for a path.
    spline->points = {Vec3(1.0f), Vec3(1.0f)};
    ScopedLogCapture log;
    EXPECT_FALSE(spline->Path().IsValid());
    // Asking again for the unchanged path must not log again.
    spline->Path();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Spline on 'Stub'"));
    EXPECT_EQ(log.CountAt(LogLevel::Error), 2);  // the path's own line and ours, once
}

}  // namespace
