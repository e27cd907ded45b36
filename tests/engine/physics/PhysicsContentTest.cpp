/*
 * Checks that physics data written as JSON reaches the components, the physics backend and newly
 * created worlds. One group of tests builds a scene from inline text into the fixture's world and
 * compares the bodies and colliders with that text. The other writes a project settings file,
 * loads it, and looks at the shared defaults or at worlds created afterwards. Those defaults, the
 * layer names and the content search roots outlive a single test, so the tests that change them
 * restore them. Bad fields are expected to be logged while the load itself still succeeds.
 */
#include "PhysicsSceneFixture.h"

#include "engine/content/Assets.h"
#include "engine/content/ProjectSettings.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsProjectSettings.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>

using namespace physicstest;

namespace {

class ContentTest : public SceneTest {
protected:
    // Parses and builds in one go, so the objects land in the fixture's world. The result is false
    // when the build fails, hence the ASSERT around each call.
    bool Build(const std::string& text) {
        return SceneLoader::BuildScene(world, SceneLoader::Parse(text, "test.json"), "test.json");
    }
};

TEST_F(ContentTest, ASceneWithABodyAndCollidersLoadsWithItsFields) {
    ASSERT_TRUE(Build(R"({"objects": [
      {"name": "Cart", "position": [0, 2, 0], "components": [
        {"type": "Rigidbody", "mass": 2.5, "drag": 1, "angularDrag": 0.5, "useGravity": false,
         "isKinematic": false, "constraints": ["FreezePositionY", "FreezeRotation"],
         "interpolation": "Interpolate", "collisionDetectionMode": "Continuous",
         "maxAngularVelocity": 10000, "velocity": [1, 0, 0], "angularVelocity": [0, 2, 0]},
        {"type": "BoxCollider", "center": [0, 0.5, 0], "size": [2, 1, 3]},
        {"type": "SphereCollider", "radius": 0.25, "isTrigger": true}],
       "children": [
        {"name": "Mast", "position": [0, 1, 0], "components": [
          {"type": "CapsuleCollider", "radius": 0.1, "height": 2, "direction": 2}]}]},
      {"name": "Floor", "components": [{"type": "MeshCollider", "mesh": "Plane"}]},
      {"name": "Ramp", "position": [5, 0, 0], "components": [{"type": "MeshCollider",
        "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 1]], "triangles": [0, 1, 2]}]}]})"));

    GameObject* cart = world.Find("Cart");
    Rigidbody* body = cart->GetComponent<Rigidbody>();
    // The test takes no step after the build, so the values below are those set by loading, not by
    // simulation.
    ASSERT_TRUE(body && body->bodyId().IsValid());
    EXPECT_FLOAT_EQ(body->mass(), 2.5f);
    // Reading through the backend rather than the component shows that the loaded value was passed
    // down to the simulated body.
    EXPECT_FLOAT_EQ(Backend().GetDrag(body->bodyId()), 1.0f);
    EXPECT_FLOAT_EQ(Backend().GetAngularDrag(body->bodyId()), 0.5f);
    EXPECT_FALSE(Backend().GetUseGravity(body->bodyId()));
    // The names in the JSON array are combined into one bit mask.
    EXPECT_EQ(Backend().GetConstraints(body->bodyId()),
              RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    EXPECT_TRUE(Backend().GetInterpolation(body->bodyId()));
    EXPECT_TRUE(Backend().GetContinuousCollision(body->bodyId()));
    EXPECT_EQ(body->collisionDetectionMode(), CollisionDetectionMode::Continuous);
    EXPECT_FLOAT_EQ(Backend().GetMaxAngularSpeed(body->bodyId()), 10000.0f);
    ExpectNear(body->velocity(), Vec3(1, 0, 0), 1e-5f);
    ExpectNear(body->angularVelocity(), Vec3(0, 0, 0), 1e-5f);  // rotation is frozen

    BoxCollider* box = cart->GetComponent<BoxCollider>();
    ExpectNear(box->size(), Vec3(2, 1, 3), 0.0f);
    // World centre: the object's y of 2 plus the collider's own centre offset of 0.5 gives 2.5.
    ExpectNear(box->bounds().Center(), Vec3(0, 2.5f, 0), 1e-4f);
    EXPECT_TRUE(cart->GetComponent<SphereCollider>()->isTrigger());
    EXPECT_TRUE(Backend().IsTrigger(cart->GetComponent<SphereCollider>()->colliderId()));
    CapsuleCollider* mast = world.Find("Mast")->GetComponent<CapsuleCollider>();
    EXPECT_EQ(mast->direction(), 2);
    EXPECT_EQ(mast->attachedRigidbody(), body) << "the child collider joins the body";
    // Direction 2 lays the capsule along Z. The full height of 2, end caps included, shows up
    // there, and twice the radius of 0.1 gives 0.2 across X and Y.
    ExpectNear(mast->bounds().Size(), Vec3(0.2f, 0.2f, 2.0f), 1e-3f);

    MeshCollider* floor = world.Find("Floor")->GetComponent<MeshCollider>();
    EXPECT_EQ(floor->mesh(), "Plane");
    ExpectNear(floor->bounds().Size(), Vec3(10, 0, 10), 1e-3f);
    MeshCollider* ramp = world.Find("Ramp")->GetComponent<MeshCollider>();
    EXPECT_EQ(ramp->mesh(), "");
    // triangles() is a flat index list, so one triangle counts as three entries.
    EXPECT_EQ(ramp->triangles().size(), 3u);
    RaycastHit hit;
    // Ramp stands at x = 5, so the ray passes its local point x = 0.2, z = 0.2. That is inside the
    // triangle's outline seen from above (0.2 + 0.2 < 1), where the surface is 0.2 high. The 10
    // wide floor ends at x = 5 and cannot be hit instead.
    ASSERT_TRUE(Physics::Raycast(Vec3(5.2f, 5, 0.2f), Vectors::Down, hit, 10.0f));
    EXPECT_EQ(hit.collider, ramp);
}

TEST_F(ContentTest, BadPhysicsFieldsAreLoggedAndKeepTheirDefaults) {
    // The capture has to exist before the build, because the errors are logged during loading.
    ScopedLogCapture log;
    ASSERT_TRUE(Build(R"({"objects": [{"name": "Bad", "components": [
        {"type": "Rigidbody", "mass": -1, "constraints": ["FreezePositionY", "Sideways"],
         "interpolation": "Smooth"},
        {"type": "CapsuleCollider", "direction": 5},
        {"type": "MeshCollider", "mesh": "Teapot", "triangles": [0, 1]}]}]})"));
    GameObject* bad = world.Find("Bad");
    Rigidbody* body = bad->GetComponent<Rigidbody>();
    // A negative mass is refused and the default of 1 stays.
    EXPECT_FLOAT_EQ(body->mass(), 1.0f);
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezePositionY) << "the good name is kept";
    EXPECT_EQ(body->interpolation(), RigidbodyInterpolation::None);
    EXPECT_EQ(bad->GetComponent<CapsuleCollider>()->direction(), 1);
    EXPECT_EQ(bad->GetComponent<MeshCollider>()->mesh(), "Cube");
    // One fragment for each of the six bad inputs above, so an error in one field must not keep
    // the later ones from being checked.
    for (const char* fragment : {"field 'mass'", "\"Sideways\"", "field 'interpolation'", "field 'direction'",
                                 "\"Teapot\"", "three non-negative vertex indices"}) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, fragment)) << fragment;
    }
}

// A content folder of our own with a settings file, put first in the search roots.
class ProjectSettingsTest : public ::testing::Test {
protected:
    // The current state is saved before anything is changed. The process id in the folder name
    // keeps test processes running side by side apart, and the old roots stay behind the new one
    // so other content can still be found.
    void SetUp() override {
        m_oldRoots = Assets::Roots();
        m_oldDefaults = PhysicsProjectSettings::Defaults();
        m_dir = std::filesystem::temp_directory_path() / ("physics-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir / "settings");
        std::vector<std::string> roots{m_dir.string()};
        roots.insert(roots.end(), m_oldRoots.begin(), m_oldRoots.end());
        Assets::SetRoots(roots);
    }
    // Defaults() gives access to the shared object, so the assignment restores it for later tests.
    // Layer names are reset too, since loading a settings file may have renamed them.
    void TearDown() override {
        Assets::SetRoots(m_oldRoots);
        PhysicsProjectSettings::Defaults() = m_oldDefaults;
        Layers::ResetToDefaults();
        std::filesystem::remove_all(m_dir);
    }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before a following Load reads it.
    void WriteSettings(const std::string& text) { std::ofstream(m_dir / "settings" / "project.json") << text; }

    std::filesystem::path m_dir;
    std::vector<std::string> m_oldRoots;
    PhysicsSettings m_oldDefaults;
};

TEST_F(ProjectSettingsTest, TheLayerMatrixFromTheSettingsFileReachesNewWorlds) {
    // Layers in a pair may be given by name or by number. The pair [10, "Player"] names layer 10
    // twice, so that layer ignores itself.
    WriteSettings(R"({"layers": {"8": "Ground", "10": "Player", "11": "Props"},
                      "physics": {"gravity": [0, -5, 0], "queriesHitTriggers": false,
                                  "ignoreLayerCollisions": [["Ground", "Props"], [10, "Player"]]}})");
    ASSERT_TRUE(ProjectSettings::Load());
    const int ground = Layers::NameToLayer("Ground");
    const int props = Layers::NameToLayer("Props");

    struct Case {
        const char* name;
        int layer;
        bool fallsThrough;
    };
    for (const Case& c : {Case{"Prop", props, true}, Case{"Plain", 0, false}}) {
        SCOPED_TRACE(c.name);
        // The world must be created after Load, since it takes its settings from the defaults at
        // that time. A fresh one for each case keeps the two balls apart.
        World world;
        EXPECT_EQ(world.GetSystem<PhysicsSystem>().world().Settings().layerNames[8], "Ground");
        EXPECT_FALSE(Physics::queriesHitTriggers());
        EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 10));
        GameObject* floor = world.CreateGameObject("Floor");
        floor->SetLayer(ground);
        floor->transform().SetPosition(Vec3(0, -0.5f, 0));
        // With its centre at -0.5 and a height of 1, the floor has its top at y = 0, so a ball
        // held by it rests with its centre at 0.5.
        floor->AddComponent<BoxCollider>()->SetSize(Vec3(10, 1, 10));
        GameObject* ball = world.CreateGameObject("Ball");
        ball->SetLayer(c.layer);
        ball->transform().SetPosition(Vec3(0, 1, 0));
        ball->AddComponent<SphereCollider>();
        Rigidbody* body = ball->AddComponent<Rigidbody>();
        for (int frame = 0; frame < 60; ++frame) world.Step(kFrame);
        if (c.fallsThrough) {
            EXPECT_LT(ball->transform().position().y, -0.5f);
            // Starting from rest, gravity of 5 over the simulated second gives -5; the usual 9.81
            // would miss the tolerance by far.
            EXPECT_NEAR(body->velocity().y, -5.0f, 0.3f) << "gravity of the settings";
        } else {
            EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
        }
    }
}

TEST_F(ProjectSettingsTest, BadPhysicsSettingsAreLoggedAndSkipped) {
    // The one valid pair comes last, after three bad ones, to show that a bad entry does not end
    // the reading of the list.
    WriteSettings(R"({"layers": {"10": "Player"},
                      "physics": {"gravity": "down", "ignoreLayerCollisions": [["Player", "Nowhere"], [10],
                                  [10, 40], ["Player", 3]], "stepRate": 50}})");
    ScopedLogCapture log;
    ASSERT_TRUE(ProjectSettings::Load());
    for (const char* fragment :
         {"physics.gravity", "unknown layer \"Nowhere\"", "a pair of layers", "out of range", "physics.stepRate"}) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, fragment)) << fragment;
    }
    const PhysicsSettings& settings = PhysicsProjectSettings::Defaults();
    EXPECT_FLOAT_EQ(settings.gravity.y, -9.81f);
    EXPECT_FALSE(settings.LayersCollide(10, 3)) << "the good pair is kept";
    // The lone [10] must not be taken as layer 10 paired with itself.
    EXPECT_TRUE(settings.LayersCollide(10, 10));
}

// Without the fixture the search roots stay as they are, so this loads the project file found
// there. The defaults and layer names are therefore restored by hand at the end.
TEST(ShippedSettings, TheProjectFileReadsCleanly) {
    const PhysicsSettings before = PhysicsProjectSettings::Defaults();
    ScopedLogCapture log;
    ASSERT_TRUE(ProjectSettings::Load());
    EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
    EXPECT_EQ(Layers::NameToLayer("Ground"), 8);
    PhysicsProjectSettings::Defaults() = before;
    Layers::ResetToDefaults();
}

}  // namespace
