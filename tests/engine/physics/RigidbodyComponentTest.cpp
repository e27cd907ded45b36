/*
 * Tests the Rigidbody and collider components through whole frames: settling, messages, forces,
 * activation, and how transforms and simulated bodies follow each other. Control runs both ways. A
 * test writes to a transform or a component, a frame carries that into the backend, and the
 * simulated pose comes back to the transform. The compound-body tests also watch which body a
 * collider belongs to as parents and bodies change. Where the components cannot show the effect,
 * the tests read the backend by id.
 */
#include "PhysicsSceneFixture.h"

#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"

#include <cmath>

using namespace physicstest;
using E = ContactEventType;

namespace {

// The ball's real radius is radius times ballScale, and restHeight must equal it because the
// ground's top is at y = 0.
struct RestCase {
    const char* name;
    Vec3 groundScale;  // the ground box is 1 x 1 x 1 scaled by this, unless zero
    float ballScale;
    float radius;
    float restHeight;
};

class BallRestTest : public SceneTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(BallRestTest, ADroppedBallComesToRestOnTheBox) {
    const RestCase& c = GetParam();
    // Half the height below zero keeps the top at y = 0 whatever the scale: a height of 2 puts the
    // centre at -1.
    GameObject* ground = Object("Ground", Vec3(0, -0.5f * c.groundScale.y, 0));
    ground->transform().SetLocalScale(c.groundScale);
    ground->AddComponent<BoxCollider>();
    GameObject* ball = Ball("Ball", Vec3(0, 3, 0), c.radius);
    // The scale is set after the collider and body were added, so they must pick it up. ScaledBall
    // then rests at 0.5 * 2 = 1.
    ball->transform().SetLocalScale(Vec3(c.ballScale));

    // Three seconds: the longest fall, 2.8 units, takes about 0.76 s, and the rest is for
    // settling.
    Frames(180);
    EXPECT_NEAR(ball->transform().position().y, c.restHeight, 0.03f);
    EXPECT_LT(glm::length(ball->GetComponent<Rigidbody>()->velocity()), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BallRestTest,
                         ::testing::Values(RestCase{"PlainBall", Vec3(40, 1, 40), 1.0f, 0.5f, 0.5f},
                                           RestCase{"ThickGround", Vec3(40, 2, 40), 1.0f, 0.5f, 0.5f},
                                           RestCase{"ScaledBall", Vec3(40, 1, 40), 2.0f, 0.5f, 1.0f},
                                           RestCase{"SmallBall", Vec3(40, 1, 40), 1.0f, 0.2f, 0.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both objects log the same contact, and each must see it from its own side: the other's collider,
// object and body, with velocity and normal reversed between the two.
TEST_F(SceneTest, CollisionMessagesDescribeTheOtherSideAsEachReceiverSeesIt) {
    GameObject* ground = Ground();
    Log(ground);
    GameObject* ball = Ball("Ball", Vec3(0, 2.5f, 0));
    Log(ball);
    Frames(120);

    // These must stop the test when a message is missing, since the pointers from Find are used
    // unchecked below.
    ASSERT_EQ(Count(E::CollisionEnter, "Ball", "Ground"), 1);
    ASSERT_EQ(Count(E::CollisionEnter, "Ground", "Ball"), 1);
    EXPECT_GT(Count(E::CollisionStay, "Ball", "Ground"), 10) << "a resting ball keeps touching";
    // The centre goes from 2.5 to 0.5, so the speed is the root of 2 * 9.81 * 2, about 6.26. The
    // wide tolerance covers the fixed steps, which do not land exactly on the moment of touch.
    const float impact = std::sqrt(2.0f * 9.81f * 2.0f);  // fell 2 units before touching

    const Message* onBall = Find(E::CollisionEnter, "Ball", "Ground");
    EXPECT_EQ(onBall->otherCollider.Get(), ground->GetComponent<BoxCollider>());
    EXPECT_EQ(onBall->otherObject, ground);
    EXPECT_EQ(onBall->otherBody, nullptr) << "the ground is static";
    EXPECT_NEAR(glm::length(onBall->relativeVelocity), impact, 0.5f);
    EXPECT_LT(onBall->relativeVelocity.y, 0.0f) << "the ball moves down relative to the ground";
    // The normal points from the other object toward the receiver: up for the ball, down for the
    // ground.
    ExpectNear(onBall->normal, Vectors::Up, 0.01f);
    EXPECT_NEAR(onBall->point.y, 0.0f, 0.05f);

    const Message* onGround = Find(E::CollisionEnter, "Ground", "Ball");
    EXPECT_EQ(onGround->otherBody, ball->GetComponent<Rigidbody>());
    EXPECT_NEAR(glm::length(onGround->relativeVelocity), impact, 0.5f);
    EXPECT_GT(onGround->relativeVelocity.y, 0.0f);
    ExpectNear(onGround->normal, Vectors::Down, 0.01f);

    // Lifting the ball away by a teleport ends the contact for both.
    ball->GetComponent<Rigidbody>()->SetPosition(Vec3(0, 5, 0));
    // Two frames make 0.033 s, enough for at least one step of 0.02 s in which the contact can
    // end.
    Frames(2);
    EXPECT_EQ(Count(E::CollisionExit, "Ball", "Ground"), 1);
    EXPECT_EQ(Count(E::CollisionExit, "Ground", "Ball"), 1);
}

// A template of a 2 kg ball, as content would author it.
Prefab BallTemplate() {
    // The text wraps the object in an outer key, and the prefab takes the inner value. Gravity is
    // off so that the pushes below are the sole cause of motion.
    return Prefab{"templates/TestBall", Json::parse(R"({"object": {"name": "Shot", "components": [
        {"type": "SphereCollider", "radius": 0.25},
        {"type": "Rigidbody", "mass": 2, "useGravity": false}]}})")["object"]};
}

// A push, how it is applied, and the velocity a 2 kg body must have right after it.
struct ImpulseCase {
    ForceMode mode;
    Vec3 push;
    Vec3 velocity;
};

class InstantiateTest : public SceneTest, public ::testing::WithParamInterface<ImpulseCase> {};

// The body must be usable on the very next line after Instantiate, before any frame has run: the
// velocity is checked at once, and the motion it causes afterwards.
TEST_P(InstantiateTest, ABodyTakesAnImpulseOnTheLineAfterInstantiate) {
    // Names the types so a plain static link keeps their registrations.
    ASSERT_NE(TypeRegistry::Instance().Find(typeid(Rigidbody)), nullptr);
    ASSERT_NE(TypeRegistry::Instance().Find(typeid(SphereCollider)), nullptr);
    const Prefab prefab = BallTemplate();
    GameObject* shot = Instantiate(prefab, Vec3(1, 2, 3), IdentityQuat());
    ASSERT_NE(shot, nullptr);
    Rigidbody* body = shot->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    body->AddForce(GetParam().push, GetParam().mode);
    ExpectNear(body->velocity(), GetParam().velocity, 1e-4f);

    Frames(6);  // 0.1 s: five steps of 0.02 s
    // With no gravity the path is velocity times 0.1 s; the impulse case moves 0.2 along x.
    ExpectNear(shot->transform().position(), Vec3(1, 2, 3) + GetParam().velocity * 0.1f, 0.01f);
}

// An impulse is divided by the mass, 4 / 2 = 2, while a velocity change ignores it and 3 stays 3.
INSTANTIATE_TEST_SUITE_P(Modes, InstantiateTest,
                         ::testing::Values(ImpulseCase{ForceMode::Impulse, Vec3(4, 0, 0), Vec3(2, 0, 0)},
                                           ImpulseCase{ForceMode::VelocityChange, Vec3(0, 0, 3), Vec3(0, 0, 3)}));

// The body is turned before the push, and that turn must count although no frame has run in
// between. Neither call depends on mass or inertia, so the results are the pushed vectors turned
// by 90 degrees.
TEST_F(SceneTest, RelativeForcesUseTheBodysOwnAxes) {
    GameObject* ball = Ball("Ball", Vec3(0, 5, 0));
    ball->transform().SetRotation(Euler(0, 90, 0));  // forward is +X
    Rigidbody* body = ball->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->AddRelativeForce(Vectors::Forward * 2.0f, ForceMode::VelocityChange);
    ExpectNear(body->velocity(), Vec3(2, 0, 0), 1e-4f);
    body->AddRelativeTorque(Vectors::Right, ForceMode::VelocityChange);  // local X is world -Z
    ExpectNear(body->angularVelocity(), Vec3(0, 0, -1), 1e-4f);
}

// While the object is inactive there is no backend body to write to, so the component has to keep
// the values itself and hand them over on activation. The backend is read directly to prove that
// they arrived.
TEST_F(SceneTest, SettingsWrittenBeforeTheBodyExistsApplyWhenItIsMade) {
    // The false makes the object start inactive, so adding the components creates no body yet.
    GameObject* ball = world.CreateGameObject("Ball", false);
    ball->AddComponent<SphereCollider>();
    Rigidbody* body = ball->AddComponent<Rigidbody>();
    EXPECT_FALSE(body->bodyId().IsValid()) << "no body on an inactive object";
    body->SetMass(3.0f);
    body->SetIsKinematic(true);
    body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    body->SetMaxAngularVelocity(10000.0f);
    ball->SetActive(true);
    ASSERT_TRUE(body->bodyId().IsValid());
    EXPECT_FLOAT_EQ(Backend().GetMass(body->bodyId()), 3.0f);
    EXPECT_TRUE(Backend().IsKinematic(body->bodyId()));
    EXPECT_EQ(Backend().GetConstraints(body->bodyId()),
              RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    EXPECT_FLOAT_EQ(Backend().GetMaxAngularSpeed(body->bodyId()), 10000.0f);

    ball->SetActive(false);
    EXPECT_FALSE(body->bodyId().IsValid()) << "the body goes with the object's activity";
    // The collider must not keep pointing at a body that is gone.
    EXPECT_EQ(ball->GetComponent<SphereCollider>()->attachedRigidbody(), nullptr);
}

// A transform written between frames must win over the simulated pose; otherwise the next frame
// would put the ball back at the origin.
TEST_F(SceneTest, ADynamicBodyMovedByItsTransformIsTeleported) {
    Ground();
    GameObject* ball = Ball("Ball", Vec3(0, 0.5f, 0));
    Frames(30);
    ball->transform().SetPosition(Vec3(5, 4, 0));
    Frames(1);
    EXPECT_NEAR(ball->transform().position().x, 5.0f, 1e-3f);
    // One step of falling costs about 0.004 units, so a height above 3.9 means that it started
    // from 4.
    EXPECT_GT(ball->transform().position().y, 3.9f) << "it falls from where it was put";
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->position().x, 5.0f, 1e-3f);
}

// Frames of 1/60 s and steps of 0.02 s: some frames run no step. Without interpolation the
// falling ball then stands still for that frame; with it, it moves every frame.
TEST_F(SceneTest, InterpolationMovesTheTransformEveryFrame) {
    for (const bool interpolate : {false, true}) {
        SCOPED_TRACE(interpolate ? "interpolated" : "stepped");
        // The two balls fall 20 units apart, since the first one is still in the world when the
        // second is made.
        GameObject* ball = Ball(interpolate ? "Smooth" : "Stepped", Vec3(interpolate ? 10.0f : -10.0f, 50, 0));
        Rigidbody* body = ball->GetComponent<Rigidbody>();
        body->SetInterpolation(interpolate ? RigidbodyInterpolation::Interpolate : RigidbodyInterpolation::None);
        // Gets the ball falling first, so that a still frame afterwards means that no step ran and
        // not that the motion had yet to begin.
        Frames(3);
        int stillFrames = 0;
        for (int frame = 0; frame < 30; ++frame) {
            const float before = ball->transform().position().y;
            Frames(1);
            const float after = ball->transform().position().y;
            // Exact comparison is right here: without a step or interpolation the transform is not
            // changed at all.
            if (after == before) ++stillFrames;
            EXPECT_LE(after, before);
            // The transform is never ahead of the simulated body.
            EXPECT_GE(after, body->position().y - 1e-4f);
        }
        if (interpolate) EXPECT_EQ(stillFrames, 0);
        else EXPECT_GT(stillFrames, 3);
    }
}

// Colliders on child objects join the body of their parent, move with it as one shape, and become
// static again when it is destroyed.
TEST_F(SceneTest, ChildCollidersMakeOneCompoundBody) {
    GameObject* ground = Ground();
    Log(ground);
    GameObject* bench = Object("Bench", Vec3(0, 3, 0));
    Log(bench);
    GameObject* left = Object("Left", Vec3(-1, 3, 0), bench);
    GameObject* right = Object("Right", Vec3(1, 3, 0), bench);
    left->AddComponent<BoxCollider>();
    right->AddComponent<BoxCollider>();
    Rigidbody* body = bench->AddComponent<Rigidbody>();  // added last: the children join it

    for (GameObject* leg : {left, right}) {
        EXPECT_EQ(leg->GetComponent<BoxCollider>()->attachedRigidbody(), body);
    }
    // Two equal boxes at x = -1 and 1 balance at the bench's own position.
    ExpectNear(body->worldCenterOfMass(), Vec3(0, 3, 0), 1e-4f);
    Frames(150);
    // Unit boxes rest with their centres at 0.5, so the bench dropped 2.5 units without tipping.
    ExpectNear(left->transform().position(), Vec3(-1, 0.5f, 0), 0.05f);
    ExpectNear(right->transform().position(), Vec3(1, 0.5f, 0), 0.05f);
    // Each leg's contact reaches the body's object, and the ground hears of each leg.
    EXPECT_EQ(Count(E::CollisionEnter, "Bench", "Ground"), 2);
    // The two sides differ: the bench hears of one ground twice, while the ground is told which
    // leg touched it, with the bench's body given for both.
    EXPECT_EQ(Count(E::CollisionEnter, "Ground", "Left"), 1);
    EXPECT_EQ(Count(E::CollisionEnter, "Ground", "Right"), 1);
    EXPECT_EQ(Find(E::CollisionEnter, "Ground", "Left")->otherBody, body);

    // Without its body the legs stay where they are, as static colliders.
    Destroy(body);
    Frames(30);
    for (GameObject* leg : {left, right}) {
        EXPECT_EQ(leg->GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
        // Checks the backend too: each leg still has a collider, but with no body behind it.
        EXPECT_FALSE(Backend().GetBody(leg->GetComponent<BoxCollider>()->colliderId()).IsValid());
    }
    ExpectNear(left->transform().position(), Vec3(-1, 0.5f, 0), 0.05f);
}

// The body's shape is built from its colliders' places relative to it: while the body flies and
// spins those places stay exactly the same, so the shape is not rebuilt at every step.
TEST_F(SceneTest, ChildCollidersKeepTheirPlaceOnAMovingBody) {
    GameObject* cart = Object("Cart", Vec3(0, 10, 0));
    cart->transform().SetLocalEulerAngles(Vec3(10, 37, 5));
    cart->transform().SetLocalScale(Vec3(1.5f));
    GameObject* axle = Object("Axle", Vec3(0, 10, 0), cart);
    // Object() set a world position; this replaces it with the local one that the expected pose
    // below is built from.
    axle->transform().SetLocalPosition(Vec3(0.3f, -0.2f, 1.1f));
    axle->transform().SetLocalEulerAngles(Vec3(0, 90, 0));
    GameObject* wheel = Object("Wheel", Vec3(0), axle);
    wheel->transform().SetLocalPosition(Vec3(0.9f, 0, 0));
    SphereCollider* sphere = wheel->AddComponent<SphereCollider>();
    BoxCollider* box = axle->AddComponent<BoxCollider>();
    Rigidbody* body = cart->AddComponent<Rigidbody>();
    // Gravity is off, and with both linear and angular velocity set the world poses keep changing
    // while the places relative to the body must not.
    body->SetUseGravity(false);
    Frames(1);
    body->SetVelocity(Vec3(3, 1, -2));
    body->SetAngularVelocity(Vec3(0.7f, 2.3f, -1.1f));

    // The wheel sits 0.9 along the axle's x, which the axle's turn makes -z; the cart scales both.
    const Pose expected{(Vec3(0.3f, -0.2f, 1.1f) + Vec3(0, 0, -0.9f)) * 1.5f, Euler(0, 90, 0)};
    for (Collider* collider : std::initializer_list<Collider*>{sphere, box}) {
        const Pose first = Backend().GetCenter(collider->colliderId());
        Frames(40);
        const Pose later = Backend().GetCenter(collider->colliderId());
        // Exact equality, not a tolerance: the slightest difference would count as a changed shape
        // and cause a rebuild.
        EXPECT_EQ(later.position, first.position) << collider->name();
        EXPECT_EQ(later.rotation, first.rotation) << collider->name();
        // The absolute value is needed because a quaternion and its negative describe the same
        // turn.
        EXPECT_NEAR(std::abs(glm::dot(first.rotation, expected.rotation)), 1.0f, 1e-5f) << collider->name();
    }
    ExpectNear(Backend().GetCenter(sphere->colliderId()).position, expected.position, 1e-5f);
    ExpectNear(Backend().GetCenter(box->colliderId()).position, Vec3(0.3f, -0.2f, 1.1f) * 1.5f, 1e-5f);
}

// A change of a collider's place wakes a sleeping body, since its shape changed; a sphere turned
// about its own centre changes nothing, and the body sleeps on.
TEST_F(SceneTest, OnlyColliderChangesThatChangeTheShapeWakeASleepingBody) {
    struct Case {
        const char* name;
        bool sphere;
        Vec3 move;
        Vec3 turn;
        bool wakes;
    };
    const Case cases[] = {
        {"sphere turned", true, Vec3(0), Vec3(0, 25, 0), false},
        {"sphere moved", true, Vec3(0.05f, 0, 0), Vec3(0), true},
        {"box turned", false, Vec3(0), Vec3(0, 25, 0), true},
    };
    Ground();
    float x = -15.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Carts stand 6 units apart, at x = -9, -3 and 3, so they do not touch and a waking cart
        // cannot wake its neighbour.
        GameObject* cart = Object(c.name, Vec3(x += 6.0f, 0.5f, 0));
        GameObject* part = Object("Part", Vec3(x, 0.5f, 0), cart);
        if (c.sphere) part->AddComponent<SphereCollider>();
        else part->AddComponent<BoxCollider>();
        Rigidbody* body = cart->AddComponent<Rigidbody>();
        Frames(200);
        // Must hold first, or a body that never slept would pass as woken.
        ASSERT_TRUE(body->IsSleeping());
        part->transform().SetLocalPosition(part->transform().localPosition() + c.move);
        // Written in every case, also with a zero turn, so writing the transform is not enough to
        // wake the body; the shape has to differ.
        part->transform().SetLocalEulerAngles(c.turn);
        Frames(1);
        EXPECT_EQ(!body->IsSleeping(), c.wakes);
    }
}

// A collider's body follows from its parents, so changing the parent must move it between bodies:
// static first, then part of the cart, then static again.
TEST_F(SceneTest, ReparentingAColliderMovesItToTheNewBody) {
    GameObject* cart = Ball("Cart", Vec3(0, 10, 0));
    Rigidbody* body = cart->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    GameObject* crate = Object("Crate", Vec3(3, 10, 0));
    BoxCollider* box = crate->AddComponent<BoxCollider>();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);

    crate->transform().SetParent(&cart->transform());
    // The attachment is checked after frames have run, not straight after the change of parent.
    Frames(2);
    EXPECT_EQ(box->attachedRigidbody(), body);
    body->SetVelocity(Vec3(0, 0, 2));
    Frames(6);
    // 6 frames are 0.1 s, and 2 units per second give 0.2. The bounds below must move along with
    // the transform.
    EXPECT_NEAR(crate->transform().position().z, 0.2f, 0.02f) << "it rides with the cart";
    ExpectNear(box->bounds().Center(), crate->transform().position(), 1e-3f);

    crate->transform().SetParent(nullptr);
    Frames(2);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
}

// The transform of a kinematic body drives the simulation, while the dynamic ball is driven by it
// through contact.
TEST_F(SceneTest, AKinematicBodyMovedByItsTransformPushesADynamicOne) {
    Ground();
    GameObject* ball = Ball("Ball", Vec3(0, 0.5f, 0));
    GameObject* pusher = Object("Pusher", Vec3(-2, 0.5f, 0));
    pusher->AddComponent<BoxCollider>();
    pusher->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Frames(10);
    for (int frame = 0; frame < 60; ++frame) {
        pusher->transform().Translate(Vec3(0.05f, 0, 0));
        Frames(1);
    }
    // 60 moves of 0.05 take it from -2 to 1. Its front face is then at 1.5, and the ball, which
    // began at x = 0, has to be ahead of it.
    EXPECT_NEAR(pusher->transform().position().x, 1.0f, 1e-4f) << "the physics never moves it";
    EXPECT_GT(ball->transform().position().x, 1.4f) << "the ball was pushed ahead of it";
}

}  // namespace
