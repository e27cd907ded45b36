// Edits a World cannot make in the middle of a frame, and several Worlds alive at once.
#include <algorithm>
#include <memory>

#include "CoreTestSupport.h"

using namespace coretest;
using namespace engine;

namespace {

/// Loads a scene from its Update, as game code may do by mistake.
struct SceneSwitcher : Component {
    std::string scene;
    bool loaded = false;
    void Update() override {
        if (!loaded) loaded = World::Get().LoadSceneNow(scene);
    }
};

/// Starts a routine that counts frames in whichever World runs it.
struct FrameCounter : Component {
    int frames = 0;
    void Start() override { StartCoroutine(Count()); }
    Routine Count() {
        while (true) {
            ++frames;
            co_await NextFrame();
        }
    }
};

class WorldSafetyTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        world.SetSceneLoader([this](World& target, const std::string& name) {
            loads.push_back(name);
            target.CreateGameObject(name)->AddComponent<Recorder>(name);
            return true;
        });
    }
    std::vector<std::string> loads;
};

TEST_F(WorldSafetyTest, SceneLoadFromUpdateWaitsForTheEndOfTheFrame) {
    world.LoadSceneNow("First");
    auto* switcher = world.CreateGameObject("Switcher")->AddComponent<SceneSwitcher>();
    switcher->scene = "Second";
    MakeRecorder("Late");  // updates after the switcher in the same frame
    Journal().clear();
    ScopedLogCapture log;
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "it loads at the end of the frame"));
    EXPECT_EQ(loads, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(world.ActiveSceneName(), "Second");
    // The frame ran to its end over the old scene before it was torn down.
    const std::vector<std::string>& journal = Journal();
    const auto lateUpdate = std::find(journal.begin(), journal.end(), "Late.Update");
    const auto lateDestroy = std::find(journal.begin(), journal.end(), "Late.OnDestroy");
    ASSERT_NE(lateUpdate, journal.end());
    ASSERT_NE(lateDestroy, journal.end());
    EXPECT_LT(lateUpdate, lateDestroy);
    EXPECT_NE(world.Find("Second"), nullptr);
}

TEST_F(WorldSafetyTest, SceneLoadFromInsideALoadIsRefused) {
    world.SetSceneLoader([this](World& target, const std::string& name) {
        loads.push_back(name);
        if (name == "Outer") {
            EXPECT_FALSE(target.LoadSceneNow("Inner"));
        }
        return true;
    });
    ScopedLogCapture log;
    EXPECT_TRUE(world.LoadSceneNow("Outer"));
    EXPECT_EQ(loads, (std::vector<std::string>{"Outer"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be loaded while the scene 'Outer' is being loaded"));
}

TEST(WorldsTest, CurrentWorldNeverDanglesWhateverTheOrderOfDestruction) {
    auto first = std::make_unique<World>();
    auto second = std::make_unique<World>();
    auto third = std::make_unique<World>();
    EXPECT_EQ(World::Current(), third.get());
    second.reset();  // from the middle
    EXPECT_EQ(World::Current(), third.get());
    first.reset();  // the oldest, while a newer one lives
    EXPECT_EQ(World::Current(), third.get());
    third.reset();
    EXPECT_EQ(World::Current(), nullptr);

    auto a = std::make_unique<World>();
    auto b = std::make_unique<World>();
    b.reset();
    EXPECT_EQ(World::Current(), a.get());
    a.reset();
    EXPECT_EQ(World::Current(), nullptr);
}

TEST(WorldsTest, ComponentsWorkInTheirOwnObjectsWorld) {
    World older;
    FrameCounter* counter = older.CreateGameObject("Counter")->AddComponent<FrameCounter>();
    World newer;               // now current
    older.Step(1.0f / 60.0f);  // Start runs the routine in the older World
    older.Step(1.0f / 60.0f);
    EXPECT_EQ(older.RunningRoutineCount(), 1u);
    EXPECT_EQ(newer.RunningRoutineCount(), 0u);
    EXPECT_GE(counter->frames, 1);
    counter->SetEnabled(false);
    counter->StopAllCoroutines();
    EXPECT_EQ(older.RunningRoutineCount(), 0u);
}

}  // namespace
