/*
 * Drives rigid bodies through PhysicsWorld's own calls and compares the outcome with hand-worked
 * mechanics. A typical test creates a body, adds colliders to it, applies forces, velocities or
 * poses, steps the world in fixed steps of 0.02 s and reads the state back by id. PhysicsTest
 * supplies the world and the building helpers; FloatingTest derives from it and removes gravity,
 * so that velocities come only from what a test applies. Later tests cover constraints, kinematic
 * bodies, interpolation, centre of mass, repeatability and the handling of bad input.
 */
#include "PhysicsFixture.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// A world without gravity, for force arithmetic.
class FloatingTest : public PhysicsTest {
protected:
    FloatingTest() { world.SetGravity(Vec3(0.0f)); }
    // Has no angular drag and a very high spin limit, so that measured spins equal torque over
    // inertia. The ball appears at the origin, so tests that use several have to move or destroy
    // one before the next step.
    BodyId FreeBall(float mass, float radius = 0.5f) {
        BodyDesc desc;
        desc.mass = mass;
        desc.angularDrag = 0.0f;
        desc.maxAngularSpeed = 1000.0f;
        const BodyId body = world.CreateBody(desc);
        Add(body, SphereShape{radius});
        return body;
    }
};

TEST_F(PhysicsTest, DroppedShapesComeToRestOnTheGround) {
    struct Case {
        const char* name;
        ColliderShape shape;
        float restHeight;
    };
    // Rest height is the distance from the centre to the lowest point: the radius for the sphere,
    // half of 0.4 for the box, and the radius again for the capsule, because it lies on its side.
    const Case cases[] = {
        {"sphere", SphereShape{0.5f}, 0.5f},
        {"box", BoxShape{Vec3(1, 0.4f, 1)}, 0.2f},
        {"capsule", CapsuleShape{0.3f, 2.0f, 0}, 0.3f},  // lying along X
    };
    // Three separate grounds: a collider without body, a static body's box, a static triangle mesh.
    Ground();
    const BodyId platform = Body(BodyMotion::Static, Vec3(0, 0, 30));
    // The box is 1 high and centred 0.5 below the body, which puts its top at y = 0, level with
    // the other two grounds.
    Add(platform, BoxShape{Vec3(6, 1, 6)}, false, Vec3(0, -0.5f, 0));
    MeshShape mesh;
    mesh.vertices = {{-3, 0, -3}, {3, 0, -3}, {3, 0, 3}, {-3, 0, 3}};
    // Both triangles are wound so that their normals point up by the right-hand rule: for 0, 2, 1
    // the cross product of (6, 0, 6) and (6, 0, 0) is (0, 36, 0). Keep that order when changing
    // the mesh, as the shapes arrive from above.
    mesh.indices = {0, 2, 1, 0, 3, 2};
    Add(BodyId{}, mesh, false, Vec3(0, 0, -30));
    std::vector<BodyId> bodies;
    // One row of three shapes per ground, at x = -1.5, 0 and 1.5, far enough apart not to touch.
    for (float z : {0.0f, 30.0f, -30.0f}) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const BodyId body = Body(BodyMotion::Dynamic, Vec3((float(i) - 1.0f) * 1.5f, 2.0f, z));
            Add(body, cases[i].shape);
            bodies.push_back(body);
        }
    }
    Steps(150);
    for (std::size_t k = 0; k < bodies.size(); ++k) {
        // Undoes the nesting of the loops above: body 5 is shape 5 % 3 = 2, the capsule, on ground
        // 5 / 3 = 1, the platform. Changing the order of creation would break this.
        const Case& c = cases[k % std::size(cases)];
        SCOPED_TRACE(std::string(c.name) + " on ground " + std::to_string(k / std::size(cases)));
        EXPECT_NEAR(world.GetPose(bodies[k]).position.y, c.restHeight, 0.03f);
        // Height alone could match by chance while a body passes through, so it has to be nearly
        // still too.
        EXPECT_LT(glm::length(world.GetVelocity(bodies[k])), 0.05f);
    }
}

TEST_F(FloatingTest, LinearForceModesChangeVelocityAsDefined) {
    struct Case {
        ForceMode mode;
        float mass;
        Vec3 expected;  // velocity after AddForce((4, 0, 0)) and one step
    };
    // Impulse and Force divide by the mass, the other two modes ignore it; Force and Acceleration
    // also act over the step of 0.02 s. For mass 2 that gives 4 / 2 = 2, 4, 4 / 2 * 0.02 = 0.04
    // and 4 * 0.02 = 0.08.
    const Case cases[] = {
        {ForceMode::Impulse, 2.0f, Vec3(2, 0, 0)},
        {ForceMode::VelocityChange, 2.0f, Vec3(4, 0, 0)},
        {ForceMode::Force, 2.0f, Vec3(4.0f / 2.0f * kStep, 0, 0)},
        {ForceMode::Acceleration, 2.0f, Vec3(4.0f * kStep, 0, 0)},
        {ForceMode::Impulse, 0.5f, Vec3(8, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const BodyId body = FreeBall(c.mass);
        world.AddForce(body, Vec3(4, 0, 0), c.mode);
        world.Step(kStep);
        ExpectNear(world.GetVelocity(body), c.expected, 1e-4f);
        world.Step(kStep);  // forces last one step only
        ExpectNear(world.GetVelocity(body), c.expected, 1e-4f);
        // After two steps the ball is still near the origin, where the next one appears, and the
        // two would push each other apart.
        world.DestroyBody(body);
    }
}

TEST_F(FloatingTest, ImpulsesChangeVelocityBeforeTheStep) {
    const BodyId body = FreeBall(2.0f);
    world.AddForce(body, Vec3(0, 0, 6), ForceMode::Impulse);
    // 6 / 2 = 3 units/s can be read at once, without a step. The step that follows then moves the
    // ball at the full new speed, 3 * 0.02 = 0.06 units.
    ExpectNear(world.GetVelocity(body), Vec3(0, 0, 3), 1e-5f);
    world.Step(kStep);
    ExpectNear(world.GetPose(body).position, Vec3(0, 0, 3 * kStep), 1e-5f);
}

TEST_F(FloatingTest, TorqueModesChangeAngularVelocityAsDefined) {
    const float mass = 2.0f;
    const float radius = 0.5f;
    // Moment of inertia of a solid sphere, 2/5 m r^2: 0.4 * 2 * 0.25 = 0.2.
    const float inertia = 0.4f * mass * radius * radius;
    struct Case {
        ForceMode mode;
        float expected;  // angular speed about Y after AddTorque((0, 1, 0)) and one step, rad/s
    };
    // Mass is replaced by inertia here: an impulse of 1 gives 1 / 0.2 = 5 rad/s, and a torque of 1
    // over one step gives 0.02 / 0.2 = 0.1 rad/s. The other two modes leave inertia out.
    const Case cases[] = {
        {ForceMode::VelocityChange, 1.0f},
        {ForceMode::Impulse, 1.0f / inertia},
        {ForceMode::Acceleration, kStep},
        {ForceMode::Force, kStep / inertia},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const BodyId body = FreeBall(mass, radius);
        world.AddTorque(body, Vec3(0, 1, 0), c.mode);
        world.Step(kStep);
        ExpectNear(world.GetAngularVelocity(body), Vec3(0, c.expected, 0), 1e-3f);
        world.DestroyBody(body);
    }
}

TEST_F(FloatingTest, ImpulseAtAPointAlsoSpinsTheBody) {
    const BodyId body = FreeBall(2.0f);
    const float inertia = 0.4f * 2.0f * 0.25f;
    // The point lies outside the ball, which is allowed: only its offset from the centre of mass
    // counts, here a lever arm of 1. The linear part is the same as for a push through the centre,
    // 1 / 2.
    world.AddForceAtPosition(body, Vec3(0, 0, 1), Vec3(1, 0, 0), ForceMode::Impulse);
    ExpectNear(world.GetVelocity(body), Vec3(0, 0, 0.5f), 1e-5f);
    // r x J = (1, 0, 0) x (0, 0, 1) = (0, -1, 0).
    ExpectNear(world.GetAngularVelocity(body), Vec3(0, -1.0f / inertia, 0), 1e-3f);
}

TEST_F(FloatingTest, ExplosionFallsOffLinearlyToTheRadius) {
    struct Case {
        Vec3 position;
        float radius;
        float upwards;
        Vec3 expected;  // velocity change for strength 10, VelocityChange mode, centre at origin
    };
    // The strength is 10 * (1 - distance / radius): at 2 of 10 it is 8, at 9.5 it is 0.5, and from
    // 10 on it is 0. Distance runs to the ball's centre and not its surface, which at 9.5 would
    // already be at 9 and give 1. The upwards modifier turns the push but keeps its length at 8.
    const Case cases[] = {
        {Vec3(2, 0, 0), 10.0f, 0.0f, Vec3(8, 0, 0)},
        {Vec3(0, 0, -5), 10.0f, 0.0f, Vec3(0, 0, -5)},
        {Vec3(9.5f, 0, 0), 10.0f, 0.0f, Vec3(0.5f, 0, 0)},
        {Vec3(10, 0, 0), 10.0f, 0.0f, Vec3(0, 0, 0)},
        {Vec3(12, 0, 0), 10.0f, 0.0f, Vec3(0, 0, 0)},
        {Vec3(50, 0, 0), 0.0f, 0.0f, Vec3(10, 0, 0)},  // no radius: no falloff
        // Upwards modifier 2 lowers the apparent centre: direction (2, 2, 0), falloff by true distance.
        {Vec3(2, 0, 0), 10.0f, 2.0f, Vec3(8, 8, 0) / std::sqrt(2.0f)},
        {Vec3(0, 0, 0), 10.0f, 0.0f, Vec3(0, 10, 0)},  // at the centre: straight up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.position.x << "," << c.position.z << " radius " << c.radius);
        // Mass 3 appears in none of the expected values, since VelocityChange ignores it.
        const BodyId body = FreeBall(3.0f);
        world.SetPose(body, Pose{c.position, IdentityQuat()});
        world.AddExplosionForce(body, 10.0f, Vec3(0.0f), c.radius, c.upwards, ForceMode::VelocityChange);
        // Read without a step, because a velocity change takes effect at once.
        ExpectNear(world.GetVelocity(body), c.expected, 1e-4f);
        world.DestroyBody(body);
    }
}

TEST_F(FloatingTest, ExplosionImpulseIsMassDependent) {
    const BodyId light = FreeBall(1.0f);
    const BodyId heavy = FreeBall(4.0f);
    // Both balls were created at the origin; they are moved apart before anything else happens.
    world.SetPose(light, Pose{Vec3(5, 0, 0), IdentityQuat()});
    world.SetPose(heavy, Pose{Vec3(-5, 0, 0), IdentityQuat()});
    for (BodyId body : {light, heavy}) {
        world.AddExplosionForce(body, 8.0f, Vec3(0.0f), 10.0f, 0.0f, ForceMode::Impulse);
    }
    // At distance 5 of 10 half the strength remains, an impulse of 4: velocity 4 for mass 1, and 1
    // for mass 4, each away from the centre.
    ExpectNear(world.GetVelocity(light), Vec3(4, 0, 0), 1e-4f);
    ExpectNear(world.GetVelocity(heavy), Vec3(-1, 0, 0), 1e-4f);
}

TEST_F(FloatingTest, DragDividesVelocityEachStep) {
    BodyDesc desc;
    desc.drag = 2.0f;
    desc.angularDrag = 1.0f;
    desc.maxAngularSpeed = 100.0f;
    const BodyId body = world.CreateBody(desc);
    Add(body, SphereShape{0.5f});
    world.SetVelocity(body, Vec3(10, 0, 0));
    world.SetAngularVelocity(body, Vec3(0, 5, 0));
    Steps(25);
    // Each step divides by 1 + drag * 0.02, here 1.04, so after 25 steps 10 / 1.04^25 = 3.75
    // remains. Multiplying by 0.96 each step would leave 3.60, which the tolerance tells apart.
    // Spin uses 1.02 and ends near 3.05.
    EXPECT_NEAR(world.GetVelocity(body).x, 10.0f / std::pow(1.0f + 2.0f * kStep, 25.0f), 1e-3f);
    EXPECT_NEAR(world.GetAngularVelocity(body).y, 5.0f / std::pow(1.0f + 1.0f * kStep, 25.0f), 1e-3f);
}

TEST_F(FloatingTest, AngularSpeedIsClampedToTheBodyMaximum) {
    const BodyId body = FreeBall(1.0f);
    world.SetMaxAngularSpeed(body, 7.0f);
    world.SetAngularVelocity(body, Vec3(0, 0, 100));
    // The limit already applies when the velocity is set, before any step.
    EXPECT_NEAR(glm::length(world.GetAngularVelocity(body)), 7.0f, 1e-4f);
    // Together with the 7 about Z this would be a spin of about 50, so the limit must also hold
    // for what torques add.
    world.AddTorque(body, Vec3(50, 0, 0), ForceMode::VelocityChange);
    world.Step(kStep);
    EXPECT_NEAR(glm::length(world.GetAngularVelocity(body)), 7.0f, 1e-3f);
    // With the limit raised well above 100 the same spin survives a step, which shows that no
    // lower fixed limit remains in force.
    world.SetMaxAngularSpeed(body, 10000.0f);
    world.SetAngularVelocity(body, Vec3(0, 0, 100));
    world.Step(kStep);
    EXPECT_NEAR(world.GetAngularVelocity(body).z, 100.0f, 1e-2f);
}

// A ball overlapping a static box leaves it through the nearest part of the box: straight off a
// face, diagonally off an edge or a corner, and, with its centre inside the box, through the
// nearest face, never across the box.
TEST_F(FloatingTest, BallsLeaveBoxesThroughTheNearestSide) {
    struct Case {
        const char* name;
        Vec3 start;
        Vec3 away;  // direction the ball must move in
    };
    // Components of unit vectors that point equally along two axes (r) and three axes (s).
    const float r = 1.0f / std::sqrt(2.0f);
    const float s = 1.0f / std::sqrt(3.0f);
    // The box is 4 x 1 x 4 about the origin: its top face is at y = 0.5, its sides at x, z = +-2.
    const Case cases[] = {
        {"face", Vec3(0.3f, 0.9f, -0.4f), Vec3(0, 1, 0)},
        {"edge", Vec3(2.3f, 0.8f, 0.0f), Vec3(r, r, 0)},
        {"corner", Vec3(2.25f, 0.75f, -2.25f), Vec3(s, s, -s)},
        {"centre inside, near the top", Vec3(0.3f, 0.3f, 0.2f), Vec3(0, 1, 0)},
        {"centre inside, near a side", Vec3(-1.85f, 0.0f, 0.5f), Vec3(-1, 0, 0)},
    };
    StaticBox(Vec3(0.0f), Vec3(4, 1, 4));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BodyId ball = FreeBall(1.0f);
        world.SetPose(ball, Pose{c.start, IdentityQuat()});
        Steps(40);
        const Vec3 moved = world.GetPose(ball).position - c.start;
        // Has to hold before the next line, since normalizing a zero movement gives no usable
        // direction.
        ASSERT_GT(glm::length(moved), 0.05f);
        // A cosine above 0.95 keeps the path within about 18 degrees of the expected direction.
        EXPECT_GT(glm::dot(glm::normalize(moved), c.away), 0.95f);
        // Clamping the centre to the box gives the box's closest point. A centre still inside is
        // its own closest point, so the distance below would be 0 and the check fails. 0.45
        // instead of 0.5 accepts a slight remaining overlap.
        const Vec3 nearest = glm::clamp(world.GetPose(ball).position, Vec3(-2, -0.5f, -2), Vec3(2, 0.5f, 2));
        EXPECT_GT(glm::length(world.GetPose(ball).position - nearest), 0.45f) << "still inside the box";
        world.DestroyBody(ball);
    }
}

TEST_F(PhysicsTest, ConstraintsFreezeTheirAxes) {
    world.SetGravity(Vec3(0, -10, 0));
    const BodyId body = Ball(Vec3(0, 5, 0));
    world.SetConstraints(body, BodyConstraints::FreezePositionY | BodyConstraints::FreezeRotationZ);
    // This push and the torque below each combine a free axis with a frozen one, so one run shows
    // that the first still moves and the second does not.
    world.AddForce(body, Vec3(1, 1, 0), ForceMode::VelocityChange);
    world.AddTorque(body, Vec3(1, 0, 1), ForceMode::VelocityChange);
    Steps(10);
    const Pose pose = world.GetPose(body);
    // Compared without a loose tolerance, because neither gravity nor the push may move a frozen
    // axis at all.
    EXPECT_FLOAT_EQ(pose.position.y, 5.0f);
    EXPECT_NEAR(pose.position.x, 10 * kStep, 1e-4f);
    EXPECT_EQ(world.GetVelocity(body).y, 0.0f);
    EXPECT_EQ(world.GetAngularVelocity(body).z, 0.0f);
    EXPECT_GT(world.GetAngularVelocity(body).x, 0.5f);

    world.SetConstraints(body, BodyConstraints::FreezeAll);
    world.AddForce(body, Vec3(3, 3, 3), ForceMode::Impulse);
    Steps(10);
    // The sideways speed from the first half has to vanish too, not just the new impulse.
    EXPECT_EQ(world.GetVelocity(body), Vec3(0.0f));
    world.SetConstraints(body, BodyConstraints::None);
    // 10 steps at gravity 10 are 0.2 s, a fall of about 0.2 units, so 4.9 is passed clearly if
    // gravity acts again.
    Steps(10);
    EXPECT_LT(world.GetPose(body).position.y, 4.9f) << "released, it falls";
}

TEST_F(PhysicsTest, GravitySwitchAndWorldGravity) {
    const BodyId floating = Ball(Vec3(0, 10, 0));
    const BodyId falling = Ball(Vec3(5, 10, 0));
    world.SetUseGravity(floating, false);
    Steps(50);  // one second
    EXPECT_FLOAT_EQ(world.GetPose(floating).position.y, 10.0f);
    EXPECT_NEAR(world.GetVelocity(falling).y, -9.81f, 1e-3f);
    world.SetGravity(Vec3(0, 0, 0));
    Steps(10);
    // Without gravity the falling ball keeps the speed it has; it neither gains more nor stops.
    EXPECT_NEAR(world.GetVelocity(falling).y, -9.81f, 1e-3f);
}

TEST_F(PhysicsTest, KinematicBodiesFollowPoseWritesAndPushDynamicOnes) {
    const BodyId pusher = Body(BodyMotion::Kinematic, Vec3(-2, 0.5f, 0));
    Add(pusher, BoxShape{Vec3(1)});
    Ground();
    const BodyId ball = Ball(Vec3(0, 0.5f, 0));
    Steps(5);
    EXPECT_NEAR(world.GetPose(pusher).position.y, 0.5f, 1e-6f) << "no gravity on kinematic bodies";
    // The box advances 0.05 per step, 2.5 units/s, with one step per pose so that it meets the
    // ball on the way. Its front ends at x = 0.5, so a ball of radius 0.5 has to end near x = 1 or
    // beyond.
    for (int i = 1; i <= 40; ++i) {
        world.SetPose(pusher, Pose{Vec3(-2 + 0.05f * i, 0.5f, 0), IdentityQuat()});
        world.Step(kStep);
    }
    EXPECT_NEAR(world.GetPose(pusher).position.x, 0.0f, 1e-5f);
    EXPECT_GT(world.GetPose(ball).position.x, 0.9f) << "pushed ahead of the box";

    // The box is already level with the ground, so after the switch gravity should leave its
    // height unchanged.
    world.SetKinematic(pusher, false);
    EXPECT_FALSE(world.IsKinematic(pusher));
    Steps(50);
    EXPECT_NEAR(world.GetPose(pusher).position.y, 0.5f, 0.03f) << "dynamic now: rests on the ground";
    world.SetKinematic(pusher, true);
    // In the 10 steps that follow, a body under gravity would drop about 0.2 units from here, so
    // an unchanged height shows it is kinematic again.
    world.SetPose(pusher, Pose{Vec3(0, 3, 0), IdentityQuat()});
    Steps(10);
    EXPECT_FLOAT_EQ(world.GetPose(pusher).position.y, 3.0f);
}

// A kinematic body's collider raised step by step relative to the body lifts what rests on it,
// while the body itself stays put: with the collider as the body's only solid (moved in place)
// and with a second solid beside it (the shape rebuilt). Building the body off its centre of
// mass is no move, and launches nothing resting on it at its first step.
TEST_F(PhysicsTest, AKinematicBodysRaisedColliderLiftsWhatRestsOnIt) {
    for (const bool secondSolid : {false, true}) {
        SCOPED_TRACE(secondSolid ? "two solids" : "one solid");
        const BodyId lift = Body(BodyMotion::Kinematic, Vec3(0));
        const ColliderId deck = Add(lift, BoxShape{Vec3(4, 1, 4)}, false, Vec3(0, 0.5f, 0));  // top at y = 1
        // Spans x = 5.5 to 6.5, clear of the deck, which ends at x = 2, so it only changes how the
        // body's shape is put together.
        if (secondSolid) Add(lift, BoxShape{Vec3(1)}, false, Vec3(6, 0.5f, 0));
        const BodyId ball = Ball(Vec3(0, 1.5f, 0));
        // Any false motion from building the body would throw the ball up, and it would then be
        // off its resting height of 1 + 0.5.
        Steps(20);
        EXPECT_NEAR(world.GetPose(ball).position.y, 1.5f, 0.01f) << "building the body moved nothing";
        for (int i = 1; i <= 25; ++i) {
            // The deck rises 0.02 per step, 1 unit/s, and ends 25 * 0.02 = 0.5 higher, with its
            // top at 1.5 and the ball's centre at 2.
            world.SetCenter(deck, Pose{Vec3(0, 0.5f + 0.02f * float(i), 0), IdentityQuat()});
            world.Step(kStep);
        }
        // When the deck stops, the ball still moves up at about 1 unit/s and can hop some 0.05
        // units, more than the tolerance below. These steps let it land.
        Steps(20);
        ExpectNear(world.GetPose(lift).position, Vec3(0), 1e-6f);
        EXPECT_NEAR(world.GetBounds(deck).max.y, 1.5f, 1e-4f);
        EXPECT_NEAR(world.GetPose(ball).position.y, 2.0f, 0.03f) << "carried up on the deck";
        world.DestroyBody(ball);
        world.DestroyBody(lift);
    }
}

TEST_F(PhysicsTest, InterpolatedPoseRunsFromThePreviousStepToTheLast) {
    const BodyId body = Ball(Vec3(0, 10, 0));
    Steps(3);
    const float before = world.GetPose(body).position.y;
    world.Step(kStep);
    const float after = world.GetPose(body).position.y;
    EXPECT_FLOAT_EQ(world.GetInterpolatedPose(body, 0.5f).position.y, after) << "interpolation off";
    // Switched on only after the steps, yet the next check finds the earlier pose: the previous
    // step's pose is available without interpolation having been on.
    world.SetInterpolation(body, true);
    EXPECT_FLOAT_EQ(world.GetInterpolatedPose(body, 0.0f).position.y, before);
    EXPECT_NEAR(world.GetInterpolatedPose(body, 0.5f).position.y, (before + after) / 2, 1e-5f);
    EXPECT_FLOAT_EQ(world.GetInterpolatedPose(body, 1.0f).position.y, after);
    // A teleport does not smear.
    world.SetPose(body, Pose{Vec3(5, 5, 5), IdentityQuat()});
    // A fraction of 0.3 would show a blend with the old position, so the teleport has to replace
    // both ends of the interpolation.
    ExpectNear(world.GetInterpolatedPose(body, 0.3f).position, Vec3(5, 5, 5), 1e-6f);
}

TEST_F(PhysicsTest, CentreOfMassIsTheMeanOfTheSolidColliders) {
    const BodyId body = Body(BodyMotion::Dynamic, Vec3(1, 2, 3));
    world.SetUseGravity(body, false);
    Add(body, SphereShape{0.5f}, false, Vec3(0, 0, 0));
    Add(body, SphereShape{0.5f}, false, Vec3(2, 0, 0));
    Add(body, SphereShape{3.0f}, true, Vec3(-10, 0, 0));  // triggers carry no mass
    // The two equal spheres sit at local x = 0 and 2, so their mean is 1 to the right of the
    // body's origin: (1, 2, 3) becomes (2, 2, 3). The pose checked next still reports the origin
    // and not this point.
    ExpectNear(world.GetCenterOfMass(body), Vec3(2, 2, 3), 1e-4f);
    ExpectNear(world.GetPose(body).position, Vec3(1, 2, 3), 1e-5f);
    // A push through the centre of mass moves without turning.
    world.AddForce(body, Vec3(0, 0, 1), ForceMode::Impulse);
    Steps(5);
    // The centre of mass lies 1 unit from the origin, so a force applied at the origin instead
    // would have turned the body.
    EXPECT_LT(glm::length(world.GetAngularVelocity(body)), 1e-5f);
    // Rotated pose round trip with an off-origin centre of mass.
    const Pose pose{Vec3(-4, 1, 0), Euler(0, 90, 0)};
    world.SetPose(body, pose);
    ExpectNear(world.GetPose(body).position, pose.position, 1e-5f);
    EXPECT_LT(AngleBetween(world.GetPose(body).rotation, pose.rotation), 0.01f);
    // A quarter turn about Y takes the local offset (1, 0, 0) to (0, 0, -1), which is added to the
    // position (-4, 1, 0).
    ExpectNear(world.GetCenterOfMass(body), Vec3(-4, 1, -1), 1e-4f);
}

TEST_F(PhysicsTest, ColliderWorldPoseAndBoundsFollowTheBody) {
    const BodyId body = Body(BodyMotion::Kinematic, Vec3(10, 0, 0));
    const ColliderId box = Add(body, BoxShape{Vec3(2, 1, 4)}, false, Vec3(0, 1, 0));
    world.SetPose(body, Pose{Vec3(10, 0, 0), Euler(0, 90, 0)});
    // The collider's offset lies along the axis of rotation, so the turn changes its orientation
    // but not its position.
    ExpectNear(world.GetWorldPose(box).position, Vec3(10, 1, 0), 1e-5f);
    const Aabb bounds = world.GetBounds(box);
    // Turned a quarter about Y: the 4-long Z side now lies along X.
    ExpectNear(bounds.Size(), Vec3(4, 1, 2), 1e-3f);
    ExpectNear(bounds.Center(), Vec3(10, 1, 0), 1e-4f);
    world.SetEnabled(box, false);
    ExpectNear(world.GetBounds(box).Size(), Vec3(4, 1, 2), 1e-3f);  // also while disabled
}

TEST_F(PhysicsTest, ContinuousCollisionStopsFastSmallBodiesAtThinWalls) {
    world.SetGravity(Vec3(0.0f));
    StaticBox(Vec3(5, 0, 0), Vec3(0.1f, 4, 4));
    ColliderId bullet;
    const BodyId body = Ball(Vec3(0, 0, 0), 0.05f, &bullet);
    world.SetContinuousCollision(body, true);
    // 300 units/s is 6 units per step. Checked only at the ends of the step, the ball would go
    // from x = 0 to 6 and miss the wall at 5, which is just 0.1 thick.
    world.SetVelocity(body, Vec3(300, 0, 0));
    Steps(10);
    EXPECT_LT(world.GetPose(body).position.x, 5.0f);
}

TEST_F(PhysicsTest, DeterministicAcrossIdenticalWorlds) {
    // Both worlds are built by the same calls in the same order, which the exact comparison below
    // relies on. Start poses depend on i alone: body 7 is a box at (0.7, 6.6, 0.6), tilted 49
    // degrees. The uneven tower is meant to fall and create many contacts.
    const auto build = [](PhysicsWorld& w) {
        ColliderDesc ground;
        ground.shape = BoxShape{Vec3(20, 1, 20)};
        ground.center.position = Vec3(0, -0.5f, 0);
        w.CreateCollider(BodyId{}, ground);
        std::vector<BodyId> bodies;
        for (int i = 0; i < 30; ++i) {
            BodyDesc desc;
            desc.pose = Pose{Vec3(float(i % 3) * 0.7f, 1.0f + float(i) * 0.8f, float(i % 5) * 0.3f),
                             Euler(float(i) * 7, 0, 0)};
            const BodyId body = w.CreateBody(desc);
            ColliderDesc collider;
            if (i % 2) {
                collider.shape = BoxShape{Vec3(0.6f)};
            } else {
                collider.shape = SphereShape{0.35f};
            }
            w.CreateCollider(body, collider);
            bodies.push_back(body);
        }
        return bodies;
    };
    PhysicsWorld first;
    PhysicsWorld second;
    const std::vector<BodyId> a = build(first);
    const std::vector<BodyId> b = build(second);
    for (int i = 0; i < 200; ++i) {
        first.Step(kStep);
        second.Step(kStep);
        // Comparing the event counts at every step stops the test at the first step where they
        // differ, not after 200.
        ASSERT_EQ(first.Events().size(), second.Events().size());
    }
    bool moved = false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Pose pa = first.GetPose(a[i]);
        const Pose pb = second.GetPose(b[i]);
        // Exact equality on purpose: in a pile of contacts the smallest rounding difference grows,
        // so a tolerance would only hide it.
        EXPECT_EQ(pa.position, pb.position) << i;
        EXPECT_EQ(pa.rotation, pb.rotation) << i;
        // Works out the body's starting x again and asks whether at least one body moved sideways
        // by more than 0.05.
        moved = moved || std::fabs(pa.position.x - float(i % 3) * 0.7f) > 0.05f;
    }
    EXPECT_TRUE(moved) << "the pile must have toppled for this to mean anything";
}

TEST_F(PhysicsTest, BadInputIsLoggedAndSurvived) {
    ScopedLogCapture log;
    BodyDesc weightless;
    weightless.mass = 0.0f;
    const BodyId body = world.CreateBody(weightless);
    // A mass of 0 is replaced by 1, and the body is still created.
    EXPECT_FLOAT_EQ(world.GetMass(body), 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "mass"));

    MeshShape broken;
    broken.vertices = {{0, 0, 0}, {1, 0, 0}};
    // Index 2 points past the two vertices. A mesh that cannot be used is refused with an invalid
    // id, and so is the empty one below.
    broken.indices = {0, 1, 2};
    EXPECT_FALSE(Add(BodyId{}, broken).IsValid());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "out of range"));
    EXPECT_FALSE(Add(BodyId{}, MeshShape{}).IsValid());

    // Unlike a broken mesh, a box with bad sizes is accepted with a warning and gets a valid id.
    const ColliderId flat = Add(body, BoxShape{Vec3(1, -2, 0)});
    EXPECT_TRUE(flat.IsValid());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "box size"));

    world.Step(0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Step"));
    // A step of length zero is refused as a whole, so it does not count either.
    EXPECT_EQ(world.StepCount(), 0u);

    // No body has this id. Writes to it are logged and ignored, and reading its pose gives the
    // zero position.
    const BodyId ghost{999};
    world.AddForce(ghost, Vec3(1), ForceMode::Impulse);
    world.SetEnabled(ColliderId{999}, false);
    EXPECT_EQ(world.GetPose(ghost).position, Vec3(0.0f));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown body 999"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown collider 999"));

    const BodyId wall = Body(BodyMotion::Static, Vec3(0.0f));
    world.SetKinematic(wall, true);
    // A static body refuses the switch and keeps its motion type.
    EXPECT_EQ(world.GetMotion(wall), BodyMotion::Static);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "static body"));
}

}  // namespace
