// The mesh the navigation system builds from walkable and obstacle components: their shapes in
// local space, moved, turned and scaled by their transforms (and their parents').
#include <gtest/gtest.h>

#include "NavSceneFixture.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// The defaults leave an object unmoved, unturned and unscaled, and the braced lists in the cases
// fill the fields in order, so a case stops after the last one it needs: {{0, 1, 0}} sets the
// position alone. Reordering the fields would silently change the cases.
struct Pose {
    Vec3 position{0.0f};
    Vec3 euler{0.0f};
    Vec3 scale{1.0f};
    Vec3 parentScale{1.0f};
};

/// An object posed as given, under a parent scaled by `parentScale`.
GameObject* PosedObject(World& world, const Pose& pose) {
    GameObject* parent = world.CreateGameObject("Parent");
    parent->transform().SetLocalScale(pose.parentScale);
    GameObject* object = world.CreateGameObject("Shape");
    object->transform().SetParent(&parent->transform(), false);
    // The parent is given a scale but no position or turn of its own. The cases that scale it use
    // position (0, 1, 0) with a y scale of 1, so the height of the shape is the same whether or
    // not the parent's scale touches it.
    object->transform().SetPosition(pose.position);
    object->transform().SetEulerAngles(pose.euler);
    object->transform().SetLocalScale(pose.scale);
    return object;
}

// Points are in world space, after the pose and the parent's scale have been applied.
struct Probe {
    Vec3 point;
    bool onMesh;
};

/// Whether each probe point is on the mesh, and at its height.
void ExpectProbes(NavMesh& mesh, const std::vector<Probe>& probes) {
    for (const Probe& probe : probes) {
        Vec3 found(0.0f);
        // CoversPoint compares positions in the ground plane only, so a surface at the wrong
        // height could still count as covering the point; the height is therefore compared
        // separately below.
        const bool on = navtest::CoversPoint(mesh, probe.point, &found);
        EXPECT_EQ(on, probe.onMesh) << "at " << probe.point.x << ", " << probe.point.y << ", " << probe.point.z;
        // For a point that is off the mesh, `found` is at best some other nearest point, so its
        // height means nothing. A mismatch with the expectation has already been reported above.
        if (on && probe.onMesh) {
            EXPECT_NEAR(found.y, probe.point.y, 0.15f);
        }
    }
}

// `center` and `size` describe the shape in its own local space, and `pose` then places it, while
// the probes are world points. A probe passes only if the whole chain of transforms was applied.
struct WalkableCase {
    const char* name;
    NavShape shape;
    Pose pose;
    Vec3 center;
    Vec3 size;
    std::vector<Probe> probes;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name when a
// test fails, instead of the raw bytes of the struct.
void PrintTo(const WalkableCase& c, std::ostream* out) { *out << c.name; }

class WalkableShapes : public ::testing::TestWithParam<WalkableCase> {};

TEST_P(WalkableShapes, MeshLiesWhereTheShapeIsInTheWorld) {
    const WalkableCase& c = GetParam();
    World world;
    auto* walkable = PosedObject(world, c.pose)->AddComponent<NavWalkable>();
    walkable->shape = c.shape;
    walkable->center = c.center;
    walkable->size = c.size;
    // No frame is stepped here: asking for the mesh has to be enough to get one that reflects the
    // fields set just above. Those fields must therefore be set before this call.
    NavMesh* mesh = world.GetSystem<NavigationSystem>().Mesh();
    ASSERT_NE(mesh, nullptr);
    ExpectProbes(*mesh, c.probes);
}

// BoxTop is 2 high around y = 1, so its top is at 2 and its sides at 3, which leaves x = 4
// outside. In the two scaled cases the half width 1.5 doubles to 3, so the probe at 2.4 is covered
// only if the scale counts. For the turned plane, a 90 degree turn about y takes the local centre
// (5, 0, 0) to (0, 0, -5), and the untransformed centre must be bare.
INSTANTIATE_TEST_SUITE_P(Shapes, WalkableShapes,
                         ::testing::Values(WalkableCase{"BoxTop",
                                                        NavShape::Box,
                                                        {{0, 1, 0}},
                                                        {0, 0, 0},
                                                        {6, 2, 6},
                                                        {{{0, 2, 0}, true}, {{0, 0, 0}, false}, {{4, 2, 0}, false}}},
                                           WalkableCase{"ScaledBox",
                                                        NavShape::Box,
                                                        {{0, 1, 0}, {0, 0, 0}, {2, 1, 2}},
                                                        {0, 0, 0},
                                                        {3, 2, 3},
                                                        {{{2.4f, 2, 2.4f}, true}}},
                                           WalkableCase{"BoxUnderScaledParent",
                                                        NavShape::Box,
                                                        {{0, 1, 0}, {0, 0, 0}, {1, 1, 1}, {2, 1, 2}},
                                                        {0, 0, 0},
                                                        {3, 2, 3},
                                                        {{{2.4f, 2, 2.4f}, true}}},
                                           WalkableCase{"UpsideDownPlane",
                                                        NavShape::Plane,
                                                        {{0, 0, 0}, {180, 0, 0}},
                                                        {0, 0, 0},
                                                        {8, 0, 8},
                                                        {{{0, 0, 0}, true}, {{3.0f, 0, -3.0f}, true}}},
                                           WalkableCase{"TurnedPlaneWithOffsetCentre",
                                                        NavShape::Plane,
                                                        {{0, 0, 0}, {0, 90, 0}},
                                                        {5, 0, 0},
                                                        {4, 0, 4},
                                                        {{{0, 0, -5}, true}, {{5, 0, 0}, false}, {{0, 0, 5}, false}}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ObstacleCase {
    const char* name;
    Pose pose;  // of the box centre
    Vec3 size;
    std::vector<Probe> probes;
};

void PrintTo(const ObstacleCase& c, std::ostream* out) { *out << c.name; }

class ObstacleCarving : public ::testing::TestWithParam<ObstacleCase> {};

TEST_P(ObstacleCarving, FootprintAndAgentRadiusAreCutFromTheFloor) {
    const ObstacleCase& c = GetParam();
    World world;
    GameObject* floor = world.CreateGameObject("Floor");
    auto* walkable = floor->AddComponent<NavWalkable>();
    walkable->shape = NavShape::Plane;
    // The floor reaches 10 units to either side, far beyond the probes, so a missing point is due
    // to the obstacle and not to the floor's own edge.
    walkable->size = Vec3(20.0f, 0.0f, 20.0f);
    PosedObject(world, c.pose)->AddComponent<NavObstacle>()->size = c.size;
    NavMesh* mesh = world.GetSystem<NavigationSystem>().Mesh();
    ASSERT_NE(mesh, nullptr);
    ExpectProbes(*mesh, c.probes);
}

// The default agent radius is 0.4: the floor ends 0.4 from a box's side.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ObstacleCarving,
    ::testing::Values(ObstacleCase{"Plain",
                                   {{0, 1, 0}},
                                   {4, 2, 4},
                                   {{{0, 0, 0}, false}, {{2.3f, 0, 0}, false}, {{2.5f, 0, 0}, true}}},
                      ObstacleCase{"TurnedLongBox",
                                   {{0, 1, 0}, {0, 45, 0}},
                                   {2, 2, 8},
                                   {{{1.5f, 0, 1.5f}, false}, {{-0.9f, 0, 0.9f}, false}, {{1.1f, 0, -1.1f}, true}}},
                      ObstacleCase{"UnderScaledParent",
                                   {{0, 1, 0}, {0, 0, 0}, {1, 1, 1}, {2, 1, 2}},
                                   {2, 2, 2},
                                   {{{2.3f, 0, 0}, false}, {{2.5f, 0, 0}, true}}},
                      ObstacleCase{"HighAboveTheFloor", {{0, 4, 0}}, {4, 1, 4}, {{{0, 0, 0}, true}}},
                      ObstacleCase{"FlatBoxIsSkipped", {{0, 1, 0}}, {4, 0, 4}, {{{0, 0, 0}, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
