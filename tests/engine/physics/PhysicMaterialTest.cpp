/*
 * Checks how two touching surfaces share friction and bounce, from plain arithmetic up to files on
 * disk. The first tests call the combining and clamping functions directly. The next ones drop
 * balls and slide boxes in a bare PhysicsWorld, set up by Lab, and compare distances with
 * hand-worked physics. The last group goes through scene JSON, project settings and collider
 * components, and checks that the component and the physics backend agree on the material. Asset
 * roots, layers and physics defaults are shared by the whole process, so the content fixture puts
 * them back after each test.
 */
#include "PhysicsSceneFixture.h"

#include "engine/content/Assets.h"
#include "engine/content/ProjectSettings.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicMaterialContent.h"
#include "engine/physics/PhysicsProjectSettings.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>

using namespace physicstest;

namespace {

using Combine = PhysicMaterialCombine;

// Gives dynamic and static friction the same value, for tests where the change from rest to
// sliding should not matter.
PhysicMaterial Material(float friction, float bounciness, Combine frictionCombine = Combine::Average,
                        Combine bounceCombine = Combine::Average) {
    return PhysicMaterial{friction, friction, bounciness, frictionCombine, bounceCombine};
}

// ---------------------------------------------------------------- combining

TEST(PhysicMaterialCombine, TheModeOfHigherPriorityCombinesBothValuesInEitherOrder) {
    struct Case {
        Combine a, b;
        float expected;  // for the values 0.2 and 0.8
    };
    // The rows pin the priority order Average, Minimum, Multiply, Maximum, lowest first. Minimum
    // with Multiply gives 0.2 * 0.8 = 0.16 and not 0.2, so Multiply outranks Minimum; Multiply
    // with Maximum gives 0.8, so Maximum outranks Multiply.
    const Case cases[] = {
        {Combine::Average, Combine::Average, 0.5f},   {Combine::Average, Combine::Minimum, 0.2f},
        {Combine::Minimum, Combine::Minimum, 0.2f},   {Combine::Minimum, Combine::Multiply, 0.16f},
        {Combine::Average, Combine::Multiply, 0.16f}, {Combine::Multiply, Combine::Maximum, 0.8f},
        {Combine::Average, Combine::Maximum, 0.8f},   {Combine::Minimum, Combine::Maximum, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.a) + " with " + EnumToString(c.b));
        EXPECT_FLOAT_EQ(CombineMaterialValues(0.2f, c.a, 0.8f, c.b), c.expected);
        // Each value keeps its own mode when the sides are swapped, so the result cannot depend on
        // which collider a contact lists first.
        EXPECT_FLOAT_EQ(CombineMaterialValues(0.8f, c.b, 0.2f, c.a), c.expected) << "swapped sides";
    }
}

// The surfaces average their friction: at rest (0.9 + 0.5) / 2 = 0.7 from the static values, in
// motion (0.1 + 0.5) / 2 = 0.3 from the dynamic ones.
TEST(PhysicMaterialCombine, FrictionIsStaticUntilTheSurfacesSlide) {
    PhysicMaterial grippy{0.1f, 0.9f, 0.0f, Combine::Average, Combine::Average};
    const PhysicMaterial floor = Material(0.5f, 0.0f);
    EXPECT_FLOAT_EQ(CombinedFriction(grippy, floor, 0.0f), 0.7f);
    EXPECT_FLOAT_EQ(CombinedFriction(grippy, floor, kStaticFrictionSpeed * 0.5f), 0.7f);
    // The threshold speed itself already counts as sliding, so the static range excludes its upper
    // end.
    EXPECT_FLOAT_EQ(CombinedFriction(grippy, floor, kStaticFrictionSpeed), 0.3f);
    EXPECT_FLOAT_EQ(CombinedFriction(grippy, floor, 5.0f), 0.3f);
    // Maximum picks 0.4 from 0 and 0.4. If the friction mode, still Average, were used for the
    // bounce, the result would be 0.2.
    grippy.bounceCombine = Combine::Maximum;
    EXPECT_FLOAT_EQ(CombinedBounciness(grippy, Material(0.5f, 0.4f)), 0.4f) << "bounce has its own mode";
}

// Friction has only a lower bound, so 2.0 passes unchanged, while bounciness is held between 0 and
// 1. A NaN has no nearest valid value and is replaced by the default 0.6 instead of 0.
TEST(PhysicMaterialClamp, ValuesOutOfRangeAreClampedAndNamed) {
    struct Case {
        PhysicMaterial input;
        PhysicMaterial expected;
        const char* fragment;  // in the single problem line, or null when nothing is wrong
    };
    // NaN compares false with everything, so a clamp built on comparisons alone could let it
    // through; hence a row of its own.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {PhysicMaterial{0.3f, 2.0f, 1.0f}, PhysicMaterial{0.3f, 2.0f, 1.0f}, nullptr},
        {PhysicMaterial{-0.5f, 0.6f, 0.0f}, PhysicMaterial{0.0f, 0.6f, 0.0f}, "dynamicFriction -0.5"},
        {PhysicMaterial{0.6f, -1.0f, 0.0f}, PhysicMaterial{0.6f, 0.0f, 0.0f}, "staticFriction -1"},
        {PhysicMaterial{0.6f, 0.6f, 1.5f}, PhysicMaterial{0.6f, 0.6f, 1.0f}, "bounciness 1.5 is not 0 to 1"},
        {PhysicMaterial{0.6f, 0.6f, -0.1f}, PhysicMaterial{0.6f, 0.6f, 0.0f}, "bounciness -0.1"},
        {PhysicMaterial{nan, 0.6f, 0.0f}, PhysicMaterial{0.6f, 0.6f, 0.0f}, "dynamicFriction nan"},
    };
    for (const Case& c : cases) {
        PhysicMaterial material = c.input;
        // Clamp changes the material in place and returns one line of text per corrected value, so
        // both results are checked.
        const std::vector<std::string> problems = material.Clamp();
        EXPECT_EQ(material, c.expected);
        if (!c.fragment) {
            EXPECT_TRUE(problems.empty());
            continue;
        }
        // Must be an ASSERT: the next line reads problems[0], which does not exist if nothing was
        // reported.
        ASSERT_EQ(problems.size(), 1u) << c.fragment;
        EXPECT_NE(problems[0].find(c.fragment), std::string::npos) << problems[0];
    }
}

// ---------------------------------------------------------------- the backend

constexpr float kRadius = 0.5f;
constexpr float kDrop = 2.0f;  // height of a dropped ball's bottom above the ground

/// A physics world of its own with the set-ups these tests use: a ground, dropped balls and a
/// box resting on a slope.
class Lab {
public:
    /// A 40 x 1 x 40 static box whose top is at y = 0.
    ColliderId Ground(const std::optional<PhysicMaterial>& material = std::nullopt) {
        // An empty BodyId attaches the collider to no body, which makes it fixed scenery.
        return world.CreateCollider(BodyId{}, ColliderDesc{.shape = BoxShape{Vec3(40, 1, 40)},
                                                           .center = Pose{Vec3(0, -0.5f, 0)},
                                                           .material = material});
    }
    // The body's origin is the ball's centre, so it starts at 0.5 + 2 = 2.5 and its bottom at 2.
    BodyId DropBall(const std::optional<PhysicMaterial>& material) {
        BodyDesc desc;
        desc.pose.position = Vec3(0, kRadius + kDrop, 0);
        const BodyId ball = world.CreateBody(desc);
        world.CreateCollider(ball, ColliderDesc{.shape = SphereShape{kRadius}, .center = Pose{}, .material = material});
        return ball;
    }
    /// Highest point the body's origin reaches, less kRadius, between its first bounce and its
    /// next fall (for a ball: the height of its bottom).
    float ReboundHeight(BodyId ball) {
        // Latches at the first upward velocity. During the drop vy is not positive, so the
        // starting height is never taken for a rebound.
        bool bounced = false;
        float peak = 0.0f;
        // 250 steps are 5 s, ample for a drop of 2 units (about 0.64 s) and the rise after it. A
        // body that never moves upwards returns 0.
        for (int step = 0; step < 250; ++step) {
            world.Step(kStep);
            const float vy = world.GetVelocity(ball).y;
            bounced = bounced || vy > 0.0f;
            if (!bounced) continue;
            peak = std::max(peak, world.GetPose(ball).position.y - kRadius);
            // Checked after the peak is updated, so the step in which the body turns over still
            // counts.
            if (vy < 0.0f) break;
        }
        return peak;
    }

    /// A static slope tilted `degrees` about Z (its collider id in `slope`) and a unit box
    /// resting on it.
    BodyId BoxOnSlope(float degrees, const PhysicMaterial& boxMaterial, const PhysicMaterial& slopeMaterial) {
        // A positive angle about Z raises the +X side and lowers the -X side.
        const Quat tilt = AngleAxis(degrees, Vec3(0, 0, 1));
        ColliderDesc surface;
        surface.shape = BoxShape{Vec3(30, 1, 30)};
        surface.center.rotation = tilt;
        surface.material = slopeMaterial;
        slope = world.CreateCollider(BodyId{}, surface);
        BodyDesc desc;
        // Both boxes are 1 thick, so centres 0.5 + 0.5 = 1 apart along the slope's normal make
        // them touch without overlap or gap.
        desc.pose = Pose{tilt * Vec3(0, 1.0f, 0), tilt};
        const BodyId box = world.CreateBody(desc);
        ColliderDesc shape;
        shape.material = boxMaterial;
        world.CreateCollider(box, shape);
        // For 25 degrees this is about (-0.91, -0.42, 0): a unit vector along the surface that
        // points down. Slide measures against it, so BoxOnSlope has to run first.
        downhill = tilt * Vec3(-1, 0, 0);
        return box;
    }
    /// Distance travelled downhill by `box` over `steps` steps.
    float Slide(BodyId box, int steps) {
        // Projecting on the downhill direction leaves out sideways drift and movement along the
        // normal, such as settling into the surface.
        const float start = glm::dot(world.GetPose(box).position, downhill);
        for (int step = 0; step < steps; ++step) world.Step(kStep);
        return glm::dot(world.GetPose(box).position, downhill) - start;
    }

    PhysicsWorld world;
    ColliderId slope;
    Vec3 downhill{0.0f};
};

TEST(MaterialBounce, ABouncyBallReboundsToTheSquareOfItsBouncinessTimesTheDrop) {
    Lab lab;
    lab.Ground();
    // Maximum outranks the ground's mode, so the pair bounces with 0.8 although the ground itself
    // has no bounce.
    const BodyId bouncy = lab.DropBall(Material(0.6f, 0.8f, Combine::Average, Combine::Maximum));
    EXPECT_NEAR(lab.ReboundHeight(bouncy), 0.64f * kDrop, 0.12f * kDrop);
}

TEST(MaterialBounce, ABallWithoutBouncinessStaysDown) {
    Lab lab;
    lab.Ground();
    const BodyId dull = lab.DropBall(std::nullopt);
    EXPECT_LT(lab.ReboundHeight(dull), 0.03f);
    // ReboundHeight may return soon after the impact, so the ball gets another 0.4 s to settle
    // before its resting height is read.
    for (int step = 0; step < 20; ++step) lab.world.Step(kStep);
    EXPECT_NEAR(lab.world.GetPose(dull).position.y, kRadius, 0.03f);
}

TEST(MaterialBounce, BothMaterialsAndTheirCombineModesSetTheBounce) {
    struct Case {
        const char* name;
        PhysicMaterial ball, ground;
        float bounciness;  // of the pair
    };
    // The pairs work out as (0.8 + 0) / 2 = 0.4, 0.8 * 0.9 = 0.72 and min(0.9, 0.3) = 0.3. In the
    // last two rows only one side sets the deciding mode, once the ball and once the floor.
    const Case cases[] = {
        {"average with a dead floor", Material(0.6f, 0.8f), Material(0.6f, 0.0f), 0.4f},
        {"multiplied", Material(0.6f, 0.8f, Combine::Average, Combine::Multiply), Material(0.6f, 0.9f), 0.72f},
        {"minimum on the floor", Material(0.6f, 0.9f), Material(0.6f, 0.3f, Combine::Average, Combine::Minimum), 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lab lab;
        lab.Ground(c.ground);
        const float expected = c.bounciness * c.bounciness * kDrop;
        // The fixed 0.05 matters for low bounces: a bounciness of 0.3 should reach 0.09 * 2 =
        // 0.18, and 12 percent of that would leave only about 0.02 of slack.
        EXPECT_NEAR(lab.ReboundHeight(lab.DropBall(c.ball)), expected, 0.05f + 0.12f * expected);
    }
}

TEST(MaterialBounce, TheWorldsDefaultMaterialServesCollidersWithoutTheirOwn) {
    PhysicsSettings settings;
    settings.defaultMaterial = Material(0.6f, 0.8f, Combine::Average, Combine::Maximum);
    Lab lab;
    // Applied before the colliders are created. Neither ball nor ground names a material, so both
    // sides of the contact use this one.
    lab.world.ApplySettings(settings);
    lab.Ground();
    EXPECT_NEAR(lab.ReboundHeight(lab.DropBall(std::nullopt)), 0.64f * kDrop, 0.12f * kDrop);
}

TEST(MaterialBounce, EachColliderOfACompoundBodyBouncesWithItsOwnMaterial) {
    // A dumbbell of two spheres on one body that cannot turn: only the lower one meets the ground.
    for (const bool bouncyBelow : {true, false}) {
        SCOPED_TRACE(bouncyBelow ? "bouncy sphere below" : "dead sphere below");
        Lab lab;
        lab.Ground();
        BodyDesc desc;
        // The body's origin is the lower sphere's centre, so ReboundHeight still measures the
        // bottom of that sphere. The upper one ends 1.5 units higher and stays clear of the ground
        // as long as the body cannot tip over.
        desc.pose.position = Vec3(0, kRadius + kDrop, 0);
        desc.constraints = BodyConstraints::FreezeRotation;
        const BodyId body = lab.world.CreateBody(desc);
        for (const float height : {0.0f, 1.5f}) {
            // Exactly one sphere is bouncy: the one at height 0 if bouncyBelow is set, otherwise
            // the one at 1.5.
            const bool bouncy = (height == 0.0f) == bouncyBelow;
            lab.world.CreateCollider(body, ColliderDesc{.shape = SphereShape{kRadius},
                                                        .center = Pose{Vec3(0, height, 0)},
                                                        .material = Material(0.6f, bouncy ? 0.8f : 0.0f,
                                                                             Combine::Average, Combine::Maximum)});
        }
        // With the dead sphere below, a backend that used one material for the whole body could
        // take the bouncy one, and the body would rise about 1.28 units instead of staying down.
        const float rebound = lab.ReboundHeight(body);
        if (bouncyBelow) EXPECT_NEAR(rebound, 0.64f * kDrop, 0.12f * kDrop);
        else EXPECT_LT(rebound, 0.03f);
    }
}

TEST(MaterialFriction, ABoxSlidesDownALowFrictionSlopeAndStaysOnAHighFrictionOne) {
    struct Case {
        const char* name;
        PhysicMaterial box, slope;
        bool slides;
    };
    const PhysicMaterial ice = Material(0.05f, 0.0f, Combine::Minimum);
    // A box holds at 25 degrees if the pair's friction exceeds tan 25 = 0.47. Default friction is
    // 0.6, so rubber averages (1.0 + 0.6) / 2 = 0.8 and holds, while ice takes the minimum, 0.05,
    // from either side and slides. The last row holds because its static pair is min(0.9, 0.6) =
    // 0.6; its dynamic 0.05 does not apply at rest.
    const Case cases[] = {
        {"ice on the default slope", ice, PhysicMaterial{}, true},
        {"rubber on the default slope", Material(1.0f, 0.0f), PhysicMaterial{}, false},
        {"the default box on an icy slope", PhysicMaterial{}, ice, true},
        {"grippy at rest though slippery once moving", PhysicMaterial{0.05f, 0.9f, 0.0f, Combine::Minimum},
         PhysicMaterial{}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lab lab;
        const float slid = lab.Slide(lab.BoxOnSlope(25.0f, c.box, c.slope), 50);
        // tan 25 = 0.47. Friction 0.05 leaves a = g (sin 25 - 0.05 cos 25) = 3.70: 1.85 units in 1 s.
        if (c.slides) EXPECT_NEAR(slid, 1.85f, 0.35f);
        else EXPECT_LT(slid, 0.02f);
    }
}

TEST(MaterialFriction, AMovingBoxKeepsSlidingOnDynamicFriction) {
    Lab lab;
    const BodyId box = lab.BoxOnSlope(25.0f, PhysicMaterial{0.05f, 0.9f, 0.0f, Combine::Minimum}, PhysicMaterial{});
    // The materials are those of the pair that holds at rest in the test above; only this starting
    // speed differs. The direction has length 1, so it serves as a velocity of 1 unit/s.
    lab.world.SetVelocity(box, lab.downhill);
    // From 1 unit/s at a = 3.70 (dynamic friction 0.05): 2.85 units in 1 s; static friction would stop it.
    EXPECT_NEAR(lab.Slide(box, 50), 2.85f, 0.4f);
}

TEST(MaterialFriction, ChangingAMaterialAtRunTimeWakesWhatRestsOnIt) {
    Lab lab;
    // The pair averages (0.6 + 0.9) / 2 = 0.75, above the 0.47 needed to hold the box.
    const BodyId box = lab.BoxOnSlope(25.0f, PhysicMaterial{}, Material(0.9f, 0.0f));
    lab.Slide(box, 150);
    // Must be an ASSERT: if the box were still awake, its later slide would say nothing about
    // waking.
    ASSERT_TRUE(lab.world.IsSleeping(box)) << "the box came to rest";
    // Minimum brings the pair to 0. Without friction the box gains g sin 25 = 4.15 units/s per
    // second, about 0.5 units in the 25 steps below, while a box left asleep would not move.
    lab.world.SetMaterial(lab.slope, Material(0.0f, 0.0f, Combine::Minimum));
    EXPECT_EQ(lab.world.GetMaterial(lab.slope).frictionCombine, Combine::Minimum);
    EXPECT_GT(lab.Slide(box, 25), 0.3f);

    // An empty optional takes the collider's own material away, after which the world's default
    // shows through.
    lab.world.SetMaterial(lab.slope, std::nullopt);
    EXPECT_EQ(lab.world.GetMaterial(lab.slope), lab.world.Settings().defaultMaterial);
}

TEST(MaterialValues, BadMaterialValuesGivenToTheWorldAreLoggedAndClamped) {
    // Created before the calls under test, so that their messages are captured.
    ScopedLogCapture log;
    Lab lab;
    const ColliderId ground = lab.Ground();
    lab.world.SetMaterial(ground, PhysicMaterial{-1.0f, 0.6f, 4.0f});
    // The inner parentheses are needed: the preprocessor would otherwise split the braces at their
    // commas into extra macro arguments.
    EXPECT_EQ(lab.world.GetMaterial(ground), (PhysicMaterial{0.0f, 0.6f, 1.0f}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "dynamicFriction -1"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "bounciness 4"));
    lab.world.SetMaterial(ColliderId{999}, PhysicMaterial{});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SetMaterial on unknown collider 999"));
}

// ---------------------------------------------------------------- components and content

// A content folder of our own, first in the search roots, for material files and settings.
class MaterialContentTest : public SceneTest {
protected:
    // Saves the global state first and changes it afterwards, so that TearDown has the true old
    // values to put back.
    void SetUp() override {
        m_oldRoots = Assets::Roots();
        m_oldDefaults = PhysicsProjectSettings::Defaults();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        m_dir = std::filesystem::temp_directory_path() / ("physic-materials-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir / "physics");
        std::filesystem::create_directories(m_dir / "settings");
        std::vector<std::string> roots{m_dir.string()};
        // The usual roots stay behind the test's own folder, so shipped content can still be
        // found.
        roots.insert(roots.end(), m_oldRoots.begin(), m_oldRoots.end());
        Assets::SetRoots(roots);
        Assets::ClearCache();
    }
    // The cache is cleared again once the roots are back, so that materials read from the
    // temporary folder do not reach later tests.
    void TearDown() override {
        Assets::SetRoots(m_oldRoots);
        Assets::ClearCache();
        PhysicsProjectSettings::Defaults() = m_oldDefaults;
        Layers::ResetToDefaults();
        std::filesystem::remove_all(m_dir);
    }
    // The stream is a temporary that ends with the statement, which flushes and closes the file
    // before the test goes on to load it. It creates no folders: paths have to lie in the ones
    // SetUp made.
    void Write(const std::string& path, const std::string& text) { std::ofstream(m_dir / path) << text; }
    bool Build(const std::string& text) {
        return SceneLoader::BuildScene(world, SceneLoader::Parse(text, "test.json"), "test.json");
    }
    // Uses the result of Find directly, so the object has to exist in the scene.
    Collider* ColliderOf(const char* object) { return world.Find(object)->GetComponent<Collider>(); }

    std::filesystem::path m_dir;
    std::vector<std::string> m_oldRoots;
    PhysicsSettings m_oldDefaults;
};

TEST_F(MaterialContentTest, CollidersTakeInlineAndFileMaterialsAndTheBackendGetsThem) {
    Write("physics/Bouncy.json", R"({"dynamicFriction": 0.3, "staticFriction": 0.4, "bounciness": 0.7,
                                    "bounceCombine": "Maximum"})");
    ASSERT_TRUE(Build(R"({"objects": [
      {"name": "Ball", "components": [{"type": "SphereCollider", "material": "physics/Bouncy"}]},
      {"name": "Floor", "components": [{"type": "BoxCollider",
        "material": {"dynamicFriction": 0.1, "frictionCombine": "Minimum"}}]},
      {"name": "Plain", "components": [{"type": "BoxCollider", "material": null}]}]})"));

    struct Case {
        const char* object;
        PhysicMaterial expected;
        bool own;
    };
    // Ball takes its values from the file. Floor names only two fields, and the rest keep their
    // defaults: static friction 0.6, bounciness 0, Average. A null material, as on Plain, counts
    // as none.
    const Case cases[] = {
        {"Ball", PhysicMaterial{0.3f, 0.4f, 0.7f, Combine::Average, Combine::Maximum}, true},
        {"Floor", PhysicMaterial{0.1f, 0.6f, 0.0f, Combine::Minimum, Combine::Average}, true},
        {"Plain", Backend().Settings().defaultMaterial, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        Collider* collider = ColliderOf(c.object);
        EXPECT_EQ(collider->hasOwnMaterial(), c.own);
        // material() gives the material in effect, the default included, so it must match the
        // backend for Plain as well; only hasOwnMaterial() tells the two situations apart.
        EXPECT_EQ(collider->material(), c.expected);
        EXPECT_EQ(Backend().GetMaterial(collider->colliderId()), c.expected);
    }
}

TEST_F(MaterialContentTest, BadMaterialsAreLoggedAndTheRestIsKept) {
    Write("physics/Broken.json", R"({"staticFriction": -2, "colour": "blue"})");
    ScopedLogCapture log;
    // Faulty materials do not fail the scene: Build still returns true and the objects exist.
    ASSERT_TRUE(Build(R"({"objects": [
      {"name": "Bad", "components": [{"type": "BoxCollider",
        "material": {"bounciness": 3, "grip": 1, "bounceCombine": "Loudest", "dynamicFriction": "high"}}]},
      {"name": "Broken", "components": [{"type": "BoxCollider", "material": "physics/Broken"}]},
      {"name": "Missing", "components": [{"type": "BoxCollider", "material": "physics/Nowhere"}]},
      {"name": "Wrong", "components": [{"type": "BoxCollider", "material": 5}]}]})"));

    // Field by field: bounciness 3 is clamped to 1, the text given for dynamicFriction leaves the
    // default 0.6, and the unknown field and unknown mode change nothing.
    EXPECT_EQ(ColliderOf("Bad")->material(), (PhysicMaterial{0.6f, 0.6f, 1.0f}));
    EXPECT_EQ(ColliderOf("Broken")->material(), (PhysicMaterial{0.6f, 0.0f, 0.0f}));
    // A reference that cannot be turned into a material leaves the collider on the default, unlike
    // a material with single bad fields, which is kept.
    EXPECT_FALSE(ColliderOf("Missing")->hasOwnMaterial());
    EXPECT_FALSE(ColliderOf("Wrong")->hasOwnMaterial());
    // Mistakes in content are logged as errors and name the object and field, or the file. The
    // same bad values passed to SetMaterial in code are only warnings.
    for (const char* fragment :
         {"object 'Bad', field 'material': bounciness 3 is not 0 to 1", "field 'material.grip': unknown field",
          "\"Loudest\"", "field 'material.dynamicFriction': expected a number", "physics/Broken: staticFriction -2",
          "physics/Broken, field 'colour': unknown field", "'physics/Nowhere' could not be loaded",
          "object 'Wrong', field 'material': expected a material object or a material path"}) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, fragment)) << fragment;
    }
}

TEST_F(MaterialContentTest, TheProjectDefaultMaterialReachesCollidersWithoutTheirOwn) {
    Write("physics/Floaty.json", R"({"bounciness": 0.9})");
    struct Case {
        const char* settings;
        float bounciness;
        const char* error;  // logged when not null
    };
    // The first column is the raw JSON placed after "defaultMaterial", so it can be an object or a
    // quoted path. In the last row the bad field falls back to a bounciness of 0.
    const Case cases[] = {
        {R"({"bounciness": 0.5, "bounceCombine": "Maximum"})", 0.5f, nullptr},
        {R"("physics/Floaty")", 0.9f, nullptr},
        {R"({"bounciness": "lots"})", 0.0f, "physics.defaultMaterial.bounciness"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // Starts each row from the same defaults. Otherwise the 0.9 of the second row could remain
        // and hide the fallback to 0 in the third.
        PhysicsProjectSettings::Defaults() = m_oldDefaults;
        Write("settings/project.json", std::string(R"({"physics": {"defaultMaterial": )") + c.settings + "}}");
        ScopedLogCapture log;
        ASSERT_TRUE(ProjectSettings::Load());
        if (c.error) EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
        else EXPECT_EQ(log.CountAt(LogLevel::Error), 0);

        // A new world is needed because the fixture's own was made before these settings were
        // loaded.
        World fresh;
        GameObject* floor = fresh.CreateGameObject("Floor");
        Collider* collider = floor->AddComponent<BoxCollider>();
        EXPECT_FLOAT_EQ(collider->material().bounciness, c.bounciness);
        EXPECT_FLOAT_EQ(fresh.GetSystem<PhysicsSystem>().world().GetMaterial(collider->colliderId()).bounciness,
                        c.bounciness);
    }
}

TEST_F(SceneTest, AColliderMaterialSetAtRunTimeTakesEffectAndCanBeReset) {
    GameObject* slope = Object("Slope", Vec3(0));
    slope->transform().SetRotation(AngleAxis(25.0f, Vec3(0, 0, 1)));
    BoxCollider* surface = slope->AddComponent<BoxCollider>();
    surface->SetSize(Vec3(30, 1, 30));
    surface->SetMaterial(PhysicMaterial{0.9f, 0.9f, 0.0f});
    // Placed as in Lab::BoxOnSlope: one unit along the slope's normal, so that the two unit-thick
    // boxes just touch.
    GameObject* crate = Object("Crate", slope->transform().rotation() * Vec3(0, 1.0f, 0));
    crate->transform().SetRotation(slope->transform().rotation());
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<Rigidbody>();
    // Lets the crate settle on a friction of 0.75 first, so that the distance measured later comes
    // from the change of material alone.
    Frames(60);
    const Vec3 rested = crate->transform().position();

    surface->SetMaterial(PhysicMaterial{0.0f, 0.0f, 0.0f, Combine::Minimum});
    EXPECT_TRUE(surface->hasOwnMaterial());
    Frames(30);
    const Vec3 slid = crate->transform().position();
    EXPECT_GT(glm::length(slid - rested), 0.3f) << "the crate slides once the slope is slippery";

    // Drops the component's own material. The backend has to be told too, which the last check
    // confirms.
    surface->ResetMaterial();
    EXPECT_FALSE(surface->hasOwnMaterial());
    EXPECT_EQ(Backend().GetMaterial(surface->colliderId()), Backend().Settings().defaultMaterial);
}

TEST_F(SceneTest, AColliderClampsABadMaterialWithItsNameInTheLog) {
    ScopedLogCapture log;
    GameObject* ball = Ball("Pogo", Vec3(0, 1, 0));
    SphereCollider* collider = ball->GetComponent<SphereCollider>();
    collider->SetMaterial(PhysicMaterial{0.6f, 0.6f, 2.0f});
    EXPECT_FLOAT_EQ(collider->material().bounciness, 1.0f);
    // The component and the backend are checked separately, as the clamped value has to reach
    // both.
    EXPECT_FLOAT_EQ(Backend().GetMaterial(collider->colliderId()).bounciness, 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Pogo': material bounciness 2"));
}

TEST(ShippedMaterials, LoadCleanlyAndDoWhatTheirNamesSay) {
    // Without this, materials cached by an earlier test could be returned unread, and errors in
    // the files would not show up in this log.
    Assets::ClearCache();
    ScopedLogCapture log;
    const auto rubber = Assets::Load<PhysicMaterial>("physics/Rubber");
    const auto slippery = Assets::Load<PhysicMaterial>("physics/Slippery");
    ASSERT_TRUE(rubber && slippery);
    EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
    // The other surface has bounciness 0, so averaging could give 0.5 at most, and Minimum or
    // Multiply would give 0. Only Maximum in the rubber file can reach 0.7.
    EXPECT_GE(CombinedBounciness(*rubber, PhysicMaterial{}), 0.7f) << "a rubber ball bounces off any floor";
    // Speed 0 selects static friction. Averaged with the default 0.6 the result would be at least
    // 0.3, so the slippery file needs a stronger mode than Average.
    EXPECT_LE(CombinedFriction(*slippery, PhysicMaterial{}, 0.0f), 0.1f) << "a wet floor is slippery under anything";
    // At speed 1 the dynamic values count. This also guards the rubber file: a friction mode there
    // that outranks the slippery one could undo it.
    EXPECT_LE(CombinedFriction(*slippery, *rubber, 1.0f), 0.1f);
}

}  // namespace
