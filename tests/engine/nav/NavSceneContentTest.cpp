// Navigation components and build settings read from a scene file.
#include <gtest/gtest.h>

#include "NavSceneFixture.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// "maxSlope" holds a word where a number belongs, on purpose, to see how a bad value is handled.
// The link finds its end through the id "far", and the settings and the agent use different radii,
// 1.2 and 0.6, so a mix-up would show.
const char* kScene = R"({
  "settings": {"navigation": {"agentRadius": 1.2, "maxSlope": "steep"}},
  "objects": [
    {"name": "Floor", "components": [{"type": "NavWalkable", "shape": "Plane", "size": [20, 0, 20]}]},
    {"name": "Box", "position": [0, 1, 0], "components": [{"type": "NavObstacle", "size": [4, 2, 4]}]},
    {"id": "far", "name": "FarEnd", "position": [6, 0, 6]},
    {"name": "Jump", "position": [-6, 0, -6], "components": [
      {"type": "OffMeshLink", "endTransform": "@far", "bidirectional": false, "activated": false}]},
    {"name": "Walker", "position": [-5, 0, -5], "components": [
      {"type": "NavMeshAgent", "speed": 2, "stoppingDistance": 0.5, "angularSpeed": 360, "radius": 0.6}]}
  ]
})";

TEST(NavSceneContent, ComponentsAndBuildSettingsComeFromTheSceneFile) {
    World world;
    ScopedLogCapture log;
    // Loading has to succeed despite the bad slope, and the radius from the same settings block
    // must still be applied.
    ASSERT_TRUE(
        SceneLoader::BuildScene(world, SceneLoader::Parse(kScene, "scenes/NavTest.json"), "scenes/NavTest.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field 'navigation.maxSlope'")) << "bad value is reported";
    EXPECT_FLOAT_EQ(world.GetSystem<NavigationSystem>().BuildSettings().agentRadius, 1.2f);

    auto* agent = world.FindObjectOfType<NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_FLOAT_EQ(agent->speed(), 2.0f);
    EXPECT_FLOAT_EQ(agent->stoppingDistance(), 0.5f);
    EXPECT_FLOAT_EQ(agent->angularSpeed(), 360.0f);
    EXPECT_FLOAT_EQ(agent->radius(), 0.6f);

    auto* link = world.FindObjectOfType<OffMeshLink>();
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->activated());
    EXPECT_EQ(link->EndPosition(), Vec3(6.0f, 0.0f, 6.0f));
    EXPECT_EQ(link->StartPosition(), Vec3(-6.0f, 0.0f, -6.0f));
    const OffMeshLinkDesc desc = link->Describe();
    EXPECT_FALSE(desc.bidirectional);

    // The mesh is built during a step, so it is fetched after this one.
    world.Step(1.0f / 60.0f);
    NavMesh* mesh = world.GetSystem<NavigationSystem>().Mesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(agent->isOnNavMesh());
    // The agent radius of the settings keeps the floor 1.2 from the box (edge at 3.2).
    EXPECT_FALSE(navtest::CoversPoint(*mesh, Vec3(3.1f, 0.0f, 0.0f)));
    // With the agent's own radius of 0.6 the edge would be at 2.6 and the point at 3.1 would be
    // covered, so the pair of checks shows which radius was used.
    EXPECT_TRUE(navtest::CoversPoint(*mesh, Vec3(3.3f, 0.0f, 0.0f)));
    // The link was switched off in the file, and that state must reach the mesh built from it.
    EXPECT_FALSE(mesh->IsLinkActivated(link->LinkId()));
}

TEST(NavSceneContent, SceneUnloadDropsTheMeshAndRestoresDefaultSettings) {
    World world;
    // A name other than "Nav" loads an empty scene, which has no settings and no navigation
    // components.
    world.SetSceneLoader([](World& w, const std::string& name) {
        return name == "Nav"
                   ? SceneLoader::BuildScene(w, SceneLoader::Parse(kScene, "scenes/Nav.json"), "scenes/Nav.json")
                   : SceneLoader::BuildScene(w, Json::object(), "scenes/Empty.json");
    });
    {
        // Captures the error that the bad slope logs on loading, which the test above already
        // checks.
        ScopedLogCapture quiet;
        ASSERT_TRUE(world.LoadSceneNow("Nav"));
    }
    world.Step(1.0f / 60.0f);
    NavigationSystem& navigation = world.GetSystem<NavigationSystem>();
    ASSERT_TRUE(navigation.IsBuilt());
    ASSERT_TRUE(world.LoadSceneNow("Empty"));
    // Checked before the next step, so unloading itself must drop the mesh. The radius must also
    // return from 1.2 to the default, or one scene's settings would leak into the next.
    EXPECT_FALSE(navigation.IsBuilt());
    EXPECT_FLOAT_EQ(navigation.BuildSettings().agentRadius, NavMeshSettings{}.agentRadius);
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(navigation.IsBuilt());  // nothing asks for a mesh in the empty scene
}

}  // namespace
