/*
 * Exercises the static Physics calls against the scene that a World fixture builds, so the queries
 * run through components and transforms and not through backend ids. The fixture's world is the
 * one the static calls reach. Most tests place objects, query straight away without running a
 * frame, and compare hits with distances worked out from the shapes. The last test uses no
 * fixture, so it shows what the same calls do when there is no world.
 */
#include "PhysicsSceneFixture.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

using namespace physicstest;

namespace {

// A solid crate with a kinematic body behind a trigger curtain, on the +Z axis.
class QuerySceneTest : public SceneTest {
protected:
    // Rays start at (0, 1, 0) and run along +Z. The curtain is 0.2 thick about z = 3, so its near
    // face is at 2.9; the crate is a unit box about z = 6 with its near face at 5.5. Anything that
    // reports triggers therefore meets the curtain first.
    QuerySceneTest() {
        crate = Object("Crate", Vec3(0, 1, 6));
        crate->AddComponent<BoxCollider>();
        crateBody = crate->AddComponent<Rigidbody>();
        crateBody->SetIsKinematic(true);
        curtain = Object("Curtain", Vec3(0, 1, 3));
        BoxCollider* box = curtain->AddComponent<BoxCollider>();
        box->SetSize(Vec3(4, 4, 0.2f));
        box->SetIsTrigger(true);
    }
    GameObject* crate;
    Rigidbody* crateBody;
    GameObject* curtain;
};

// One combination of the world-wide trigger flag and the per-call choice, with the name of the
// object that the cast must hit first.
struct CastCase {
    const char* name;
    bool globalHitsTriggers;
    QueryTriggerInteraction triggers;
    const char* expected;
};

class CastTriggerTest : public QuerySceneTest, public ::testing::WithParamInterface<CastCase> {};

// Ray and sphere cast must agree on every row. The flag matters under UseGlobal; Ignore and
// Collide are paired with the opposite flag value, so those rows fail if the per-call choice does
// not win.
TEST_P(CastTriggerTest, CastsReportTriggersOnlyWhenAsked) {
    const CastCase& c = GetParam();
    Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
    RaycastHit ray;
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 1, 0), Vectors::Forward, ray, 20.0f, Physics::AllLayers, c.triggers));
    EXPECT_EQ(ray.transform->gameObject().name(), c.expected);
    RaycastHit sphere;
    ASSERT_TRUE(
        Physics::SphereCast(Vec3(0, 1, 0), 0.3f, Vectors::Forward, sphere, 20.0f, Physics::AllLayers, c.triggers));
    EXPECT_EQ(sphere.collider->gameObject().name(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CastTriggerTest,
                         ::testing::Values(CastCase{"GlobalOn", true, QueryTriggerInteraction::UseGlobal, "Curtain"},
                                           CastCase{"GlobalOff", false, QueryTriggerInteraction::UseGlobal, "Crate"},
                                           CastCase{"Ignore", true, QueryTriggerInteraction::Ignore, "Crate"},
                                           CastCase{"Collide", false, QueryTriggerInteraction::Collide, "Curtain"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The ray passes the curtain because triggers are ignored, then meets the crate's near face at 6 -
// 0.5 = 5.5. The normal points back toward the ray's origin.
TEST_F(QuerySceneTest, AHitNamesTheColliderItsBodyAndWhere) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 1, 0), Vectors::Forward, hit, 20.0f, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, crate->GetComponent<BoxCollider>());
    EXPECT_EQ(hit.rigidbody, crateBody);
    EXPECT_EQ(hit.transform, &crate->transform());
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
    ExpectNear(hit.point, Vec3(0, 1, 5.5f), 1e-3f);
    ExpectNear(hit.normal, Vectors::Back, 1e-3f);

    // A reach of 5 ends half a unit short of the face at 5.5.
    EXPECT_FALSE(
        Physics::Raycast(Vec3(0, 1, 0), Vectors::Forward, 5.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore))
        << "out of reach";
    crate->SetLayer(2);  // "Ignore Raycast": outside the default mask
    EXPECT_FALSE(Physics::Raycast(Vec3(0, 1, 0), Vectors::Forward, 20.0f, Physics::DefaultRaycastLayers,
                                  QueryTriggerInteraction::Ignore));
    // The same ray finds the crate again once the mask names layer 2, so the miss above came from
    // the mask and not from the layer change losing the collider.
    EXPECT_TRUE(Physics::Raycast(Vec3(0, 1, 0), Vectors::Forward, 20.0f, LayerMask::Of(2).value,
                                 QueryTriggerInteraction::Ignore));
}

// Moves made through transforms must show in the next query although no frame runs after them.
TEST_F(QuerySceneTest, QueriesSeeTransformsMovedSinceTheLastStep) {
    Frames(1);
    curtain->transform().SetPosition(Vec3(0, 1, 10));  // behind the crate now
    crate->transform().SetPosition(Vec3(0, 1, 2));     // kinematic: moves in the next step
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 1, 0), Vectors::Forward, hit, 20.0f, Physics::AllLayers,
                                 QueryTriggerInteraction::Collide));
    // With triggers reported, the curtain's old place at z = 3 lies behind the crate's new near
    // face at 2 - 0.5 = 1.5, and its new place at z = 10 is further still.
    EXPECT_EQ(hit.collider->name(), "Crate");
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);

    // Queries in a row sync only when something moved in between, and then they see the move.
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 1, 0), Vectors::Forward, hit, 20.0f));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
    // A second move with no step in between: the near face goes to 4 - 0.5 = 3.5, and a stale
    // scene would still answer 1.5.
    crate->transform().SetPosition(Vec3(0, 1, 4));
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 1, 0), Vectors::Forward, hit, 20.0f));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
}

// The names are not in alphabetical order, so a list sorted by name would fail. The spheres sit at
// x = 0, 0.25 and 0.5 with radius 0.4, and the middle one, A, is a trigger.
TEST_F(SceneTest, OverlapsListCollidersInCreationOrder) {
    const char* names[] = {"C", "A", "B"};
    for (int i = 0; i < 3; ++i) {
        GameObject* object = Object(names[i], Vec3(static_cast<float>(i) * 0.25f, 0, 0));
        object->AddComponent<SphereCollider>()->SetRadius(0.4f);
        if (i == 1) object->GetComponent<SphereCollider>()->SetIsTrigger(true);
    }
    const auto namesOf = [](const std::vector<Collider*>& colliders) {
        std::vector<std::string> found;
        for (Collider* collider : colliders) found.push_back(collider->name());
        return found;
    };
    using Names = std::vector<std::string>;
    // The capsule stands on x = 0 and reaches 0.2 + 0.4 = 0.6 to a sphere's centre, so even B at
    // 0.5 touches it.
    EXPECT_EQ(namesOf(Physics::OverlapCapsule(Vec3(0, 1, 0), Vec3(0, -1, 0), 0.2f)), (Names{"C", "A", "B"}));
    EXPECT_EQ(namesOf(Physics::OverlapCapsule(Vec3(0, 1, 0), Vec3(0, -1, 0), 0.2f, Physics::AllLayers,
                                              QueryTriggerInteraction::Ignore)),
              (Names{"C", "B"}));
    // The probe spans x = 0.7 to 1.1. B ends at 0.9 and is found; A ends at 0.65 and is missed.
    EXPECT_EQ(namesOf(Physics::OverlapSphere(Vec3(0.9f, 0, 0), 0.2f)), (Names{"B"}));
    // The probe below lies inside C, so C would be listed if it were still enabled. A starts at x
    // = -0.15 and overlaps it too, while B starts at 0.1 and does not.
    world.Find("C")->GetComponent<SphereCollider>()->SetEnabled(false);
    EXPECT_EQ(namesOf(Physics::OverlapSphere(Vec3(-0.1f, 0, 0), 0.1f)), (Names{"A"}))
        << "disabled colliders are not found";
}

// Gravity and the layer matrix belong to a world. The pair is set as (10, 11) and read as (11, 10)
// to show that order does not matter, and layer 10 still collides with itself.
TEST_F(SceneTest, GravityAndTheLayerMatrixAreSetPerWorld) {
    Physics::SetGravity(Vec3(0, -2, 0));
    Physics::IgnoreLayerCollision(10, 11);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(11, 10));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(10, 10));
    GameObject* ball = Ball("Ball", Vec3(0, 10, 0));
    Frames(31);  // 0.5 s: 25 steps
    // 31 frames of 1/60 s make 0.517 s, which holds 25 whole steps of 0.02 s; 0.5 s at -2 gives
    // -1.
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().y, -1.0f, 0.05f);
    {
        World other;  // a fresh world starts from the project's settings
        ExpectNear(Physics::gravity(), Vec3(0, -9.81f, 0), 1e-5f);
        EXPECT_FALSE(Physics::GetIgnoreLayerCollision(10, 11));
    }
    // When the inner world is gone the static calls reach the fixture's world again, with its own
    // gravity intact.
    ExpectNear(Physics::gravity(), Vec3(0, -2, 0), 1e-5f);
}

// Bounds and closest points are in world space and include the object's scale: a unit box scaled
// by 2 along x about x = 2 spans 1 to 3.
TEST_F(SceneTest, ClosestPointAndBoundsFollowTheShape) {
    GameObject* block = Object("Block", Vec3(2, 0, 0));
    block->transform().SetLocalScale(Vec3(2, 1, 1));
    BoxCollider* box = block->AddComponent<BoxCollider>();
    ExpectNear(box->bounds().min, Vec3(1, -0.5f, -0.5f), 1e-4f);
    ExpectNear(box->bounds().max, Vec3(3, 0.5f, 0.5f), 1e-4f);
    // An outside point is clamped on each axis: x from 10 to 3, y from 2 to 0.5. A point inside
    // comes back unchanged.
    ExpectNear(box->ClosestPoint(Vec3(10, 2, 0)), Vec3(3, 0.5f, 0), 1e-4f);
    ExpectNear(box->ClosestPoint(Vec3(2.5f, 0, 0)), Vec3(2.5f, 0, 0), 1e-4f);  // inside

    GameObject* pill = Object("Pill", Vec3(0, 5, 0));
    CapsuleCollider* capsule = pill->AddComponent<CapsuleCollider>();
    capsule->SetDirection(0);  // along X: tips at x = +-0.5
    // The rounded end reaches x = 1, which is the radius 0.5 beyond the end of the inner segment
    // at 0.5. A point above the straight part lands on the side, 0.5 over the axis.
    ExpectNear(capsule->ClosestPoint(Vec3(3, 5, 0)), Vec3(1, 5, 0), 1e-4f);
    ExpectNear(capsule->ClosestPoint(Vec3(0.2f, 8, 0)), Vec3(0.2f, 5.5f, 0), 1e-4f);
}

// Uses plain TEST so that no fixture creates a world. The log capture has to exist before the
// queries, since it is what sees their error.
TEST(PhysicsWithoutWorld, QueriesLogAndFindNothing) {
    ScopedLogCapture log;
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vec3(0.0f), Vectors::Forward, hit));
    EXPECT_TRUE(Physics::OverlapSphere(Vec3(0.0f), 1.0f).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "without a World"));
}

}  // namespace
