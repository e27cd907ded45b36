/*
 * Checks the backend's ray, sphere and overlap queries directly on PhysicsWorld, with colliders
 * named by id. The fixture lays out a ground, a trigger and a prop, and each test aims at them so
 * that the nearest surface, the layer mask and the trigger choice decide the answer. No test here
 * takes a step: the queries must see colliders as soon as they are created, moved or disabled.
 */
#include "PhysicsFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace engine;

namespace {

constexpr int kGroundLayer = 8;
constexpr int kPropLayer = 9;
// A mask holds one bit per layer, so layer 8 is the value 256. Queries take masks, while collider
// descriptions take the plain layer number.
constexpr std::uint32_t kGroundMask = 1u << kGroundLayer;
constexpr std::uint32_t kPropMask = 1u << kPropLayer;

// Ground on its own layer, a trigger volume above it, and a prop box standing beside.
class QueryTest : public PhysicsTest {
protected:
    // The ground's top is at y = 0, the trigger spans y = 1.5 to 2.5 over the origin, and the prop
    // spans x = 4.5 to 5.5 and y = 0 to 1. Trigger and prop share a layer, so a mask alone cannot
    // tell them apart.
    QueryTest() {
        ground = Ground(kGroundLayer);
        trigger = StaticBox(Vec3(0, 2, 0), Vec3(2, 1, 2), true, kPropLayer);
        prop = StaticBox(Vec3(5, 0.5f, 0), Vec3(1), false, kPropLayer);
    }
    ColliderId ground;
    ColliderId trigger;
    ColliderId prop;
};

TEST_F(QueryTest, RaycastReportsTheClosestHit) {
    // The direction has length 2 on purpose of the check below: the distance must be 10 - 2.5 =
    // 7.5 in world units, not 3.75 multiples of the direction.
    const auto hit = world.Raycast(Vec3(0, 10, 0), Vec3(0, -2, 0), 20.0f, kAllLayers, TriggerQuery::Collide);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, trigger);
    ExpectNear(hit->point, Vec3(0, 2.5f, 0), 1e-4f);
    ExpectNear(hit->normal, Vec3(0, 1, 0), 1e-4f);
    EXPECT_NEAR(hit->distance, 7.5f, 1e-4f);

    // At y = 0.5 the ray runs over the ground and under the trigger, so the prop's face at x = 4.5
    // is the first thing it meets.
    const auto sideways = world.Raycast(Vec3(0, 0.5f, 0), Vec3(1, 0, 0), 10.0f);
    ASSERT_TRUE(sideways);
    EXPECT_EQ(sideways->collider, prop);
    ExpectNear(sideways->normal, Vec3(-1, 0, 0), 1e-4f);
    // The ray ends at y = 5, well above the trigger's top at 2.5.
    EXPECT_FALSE(world.Raycast(Vec3(0, 10, 0), Vec3(0, -1, 0), 5.0f)) << "too short";
}

// Each row casts a ray and a sphere down through the trigger to the ground. The explicit choices
// are paired with the opposite global flag, so they must override it.
TEST_F(QueryTest, CastsHonourMasksAndTriggerChoice) {
    struct Row {
        const char* name;
        std::uint32_t mask;
        TriggerQuery triggers;
        bool globalHitsTriggers;
        std::optional<ColliderId> expected;  // nullopt: no hit
    };
    // In the "prop mask only" row the trigger is on the right layer but ignored, and the prop
    // stands at x = 5, away from the cast, so nothing is left to hit.
    const Row rows[] = {
        {"triggers reported", kAllLayers, TriggerQuery::Collide, false, trigger},
        {"triggers ignored", kAllLayers, TriggerQuery::Ignore, true, ground},
        {"global on", kAllLayers, TriggerQuery::UseGlobal, true, trigger},
        {"global off", kAllLayers, TriggerQuery::UseGlobal, false, ground},
        {"ground mask only", kGroundMask, TriggerQuery::Collide, true, ground},
        {"prop mask only", kPropMask, TriggerQuery::Ignore, true, std::nullopt},
        {"empty mask", 0u, TriggerQuery::Collide, true, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        world.SetQueriesHitTriggers(row.globalHitsTriggers);
        const auto ray = world.Raycast(Vec3(0, 10, 0), Vec3(0, -1, 0), 20.0f, row.mask, row.triggers);
        const auto sphere = world.SphereCast(Vec3(0, 10, 0), 0.5f, Vec3(0, -1, 0), 20.0f, row.mask, row.triggers);
        // These must stop the test on a mismatch, because the lines below dereference both
        // results.
        ASSERT_EQ(ray.has_value(), row.expected.has_value());
        ASSERT_EQ(sphere.has_value(), row.expected.has_value());
        if (row.expected) {
            EXPECT_EQ(ray->collider, *row.expected);
            EXPECT_EQ(sphere->collider, *row.expected);
        }
    }
}

// The distance is how far the centre travels, 10 - 0.5 = 9.5, while the point is on the touched
// surface at y = 0.
TEST_F(QueryTest, SphereCastStopsWhereTheSphereTouches) {
    const auto hit = world.SphereCast(Vec3(-5, 10, 0), 0.5f, Vec3(0, -1, 0), 20.0f, kAllLayers, TriggerQuery::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, ground);
    EXPECT_NEAR(hit->distance, 9.5f, 0.02f);
    ExpectNear(hit->point, Vec3(-5, 0, 0), 0.02f);
    ExpectNear(hit->normal, Vec3(0, 1, 0), 1e-3f);
    // A thin gap that a ray passes but a fat sphere does not.
    EXPECT_TRUE(world.SphereCast(Vec3(4.2f, 0.5f, 3), 0.5f, Vec3(0, 0, -1), 6.0f, kPropMask));
    // The path runs at x = 4.2, which is 0.3 from the prop's face at 4.5: less than the sphere's
    // radius of 0.5, but clear for a ray.
    EXPECT_FALSE(world.Raycast(Vec3(4.2f, 0.5f, 3), Vec3(0, 0, -1), 6.0f, kPropMask));
}

// One body carries two boxes on different layers: the lower spans y = 1.5 to 2.5, the upper 3.5 to
// 4.5. Filtering by body instead of by collider would let the wrong box through or hide both.
TEST_F(QueryTest, QueriesFilterEachColliderOfACompoundBody) {
    const BodyId body = Body(BodyMotion::Kinematic, Vec3(-10, 3, 0));
    const ColliderId low = Add(body, BoxShape{Vec3(1)}, false, Vec3(0, -1, 0), kPropLayer);
    const ColliderId high = Add(body, BoxShape{Vec3(1)}, false, Vec3(0, 1, 0), kGroundLayer);
    const auto fromAbove = world.Raycast(Vec3(-10, 10, 0), Vec3(0, -1, 0), 20.0f, kPropMask);
    ASSERT_TRUE(fromAbove);
    EXPECT_EQ(fromAbove->collider, low) << "the upper box is on a masked-out layer";
    const auto any = world.Raycast(Vec3(-10, 10, 0), Vec3(0, -1, 0), 20.0f);
    ASSERT_TRUE(any);
    EXPECT_EQ(any->collider, high);
    // The sphere spans y = 1.2 to 4.8 and touches both boxes, so the mask is what leaves one.
    // Disabling that box must then empty the result.
    EXPECT_EQ(world.OverlapSphere(Vec3(-10, 3, 0), 1.8f, kGroundMask), std::vector<ColliderId>{high});
    world.SetEnabled(high, false);
    EXPECT_TRUE(world.OverlapSphere(Vec3(-10, 3, 0), 1.8f, kGroundMask).empty());
}

TEST_F(QueryTest, OverlapsTestExactShapesAndListByAscendingId) {
    // A box turned 45 degrees: the sphere near its bounding-box corner does not touch it.
    const ColliderId diamond = Add(BodyId{}, BoxShape{Vec3(2, 2, 2)}, false, Vec3(10, 5, 10));
    // Turned by 45 degrees, the box reaches 1.41 along x and z. The first probe, offset by 1.3 on
    // both axes, is inside the bounding box but about 0.84 from the nearest face; the second,
    // offset along x alone, is inside the corner.
    world.SetCenter(diamond, Pose{Vec3(10, 5, 10), Euler(0, 45, 0)});
    EXPECT_TRUE(world.OverlapSphere(Vec3(11.3f, 5, 11.3f), 0.2f).empty());
    EXPECT_EQ(world.OverlapSphere(Vec3(11.3f, 5, 10), 0.2f), std::vector<ColliderId>{diamond});

    // Created out of spatial order; reported by id whatever their place.
    const ColliderId c = StaticBox(Vec3(-3, 5, 0), Vec3(1));
    const ColliderId a = StaticBox(Vec3(3, 5, 0), Vec3(1), true);
    const ColliderId b = StaticBox(Vec3(0, 5, 0), Vec3(1));
    const auto all = world.OverlapCapsule(Vec3(-3, 5, 0), Vec3(3, 5, 0), 0.3f, kAllLayers, TriggerQuery::Collide);
    // Along the capsule the boxes lie in the order c, b, a, so this result cannot come from a
    // spatial sort.
    EXPECT_EQ(all, (std::vector<ColliderId>{c, a, b}));
    EXPECT_TRUE(c < a && a < b);
    EXPECT_EQ(world.OverlapCapsule(Vec3(-3, 5, 0), Vec3(3, 5, 0), 0.3f, kAllLayers, TriggerQuery::Ignore),
              (std::vector<ColliderId>{c, b}));
}

// The segment runs 2 units down from the foot and the radius adds 0.2, so the reach is 2.2: a foot
// at 2.15 still touches the ground and one at 2.3 does not. The spot is clear of trigger and prop,
// so the ground is the one possible find.
TEST_F(QueryTest, FootCapsuleReachesTwoUnitsDownPlusItsRadius) {
    struct Case {
        float footHeight;
        bool onGround;
    };
    for (const Case& c : {Case{0.5f, true}, Case{1.9f, true}, Case{2.15f, true}, Case{2.3f, false}}) {
        SCOPED_TRACE(c.footHeight);
        const Vec3 foot(-5, c.footHeight, -5);
        const auto found = world.OverlapCapsule(foot, foot - Vec3(0, 2, 0), 0.2f);
        EXPECT_EQ(found == std::vector<ColliderId>{ground}, c.onGround);
    }
}

// A zero direction, a negative length and a radius of zero or less give an empty result; callers
// need no check of their own.
TEST_F(QueryTest, BadQueriesFindNothing) {
    EXPECT_FALSE(world.Raycast(Vec3(0, 10, 0), Vec3(0.0f), 20.0f));
    EXPECT_FALSE(world.Raycast(Vec3(0, 10, 0), Vec3(0, -1, 0), -1.0f));
    EXPECT_TRUE(world.OverlapSphere(Vec3(0.0f), 0.0f).empty());
    EXPECT_TRUE(world.OverlapCapsule(Vec3(0.0f), Vec3(1.0f), -1.0f).empty());
    // An "infinite" ray still hits.
    EXPECT_TRUE(world.Raycast(Vec3(0, 10, 0), Vec3(0, -1, 0), std::numeric_limits<float>::infinity(), kGroundMask));
}

}  // namespace
