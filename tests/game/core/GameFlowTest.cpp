// Singletons, the progress-version wipe, scene changes through the scene controller, the
// suspension timer and delayed actions.
#include <gtest/gtest.h>

#include "engine/content/SceneLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/CoroutineExtensions.h"
#include "game/core/Initializer.h"
#include "game/core/SceneController.h"
#include "game/core/TimeManager.h"

using namespace tromble;
using engine::GameObject;
using engine::World;

namespace {

// Smallest possible singleton; its counter shows whether the part of Awake after registration was
// reached.
class Manager : public SingletonBehaviour<Manager> {
public:
    int awakeWork = 0;
    void Awake() override {
        // Registration fails for a later copy, which must then leave Awake before doing any work,
        // because its object is about to be removed.
        if (!RegisterSingleton()) return;
        ++awakeWork;
    }
};

class GameFlowTest : public ::testing::Test {
protected:
    void SetUp() override { engine::SetStore(std::make_unique<engine::KeyValueStore>()); }
    // The clock override outlives the fixture, so without this reset a later test would read the
    // frozen time.
    void TearDown() override { engine::Clock::SetOverride(std::nullopt); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0f / 60.0f);
    }
    Manager* MakeManager(bool persistent) {
        // The object starts inactive so that Awake, which registers the singleton, runs at
        // SetActive, after the persistence flag has been set.
        GameObject* object = world.CreateGameObject("Manager", false);
        auto* manager = object->AddComponent<Manager>();
        manager->m_dontDestroyOnLoad = persistent;
        object->SetActive(true);
        return manager;
    }
    World world;
};

TEST_F(GameFlowTest, SecondSingletonDestroysItsObjectAndKeepsTheFirst) {
    Manager* first = MakeManager(false);
    Manager* second = MakeManager(false);
    // Destruction waits for the next frame, so the copy can still be inspected here. After that
    // frame the raw pointer is dangling, and only this reference can tell that the object is gone.
    engine::Ref<GameObject> secondObject(&second->gameObject());
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(second->awakeWork, 0);
    Frames(1);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(Manager::Instance(), first);
}

TEST_F(GameFlowTest, NonPersistentSingletonDiesWithItsSceneAndTheNextCopyRegisters) {
    // The loader makes a new manager for each scene, so every load brings a copy that has to
    // register or give way.
    world.SetSceneLoader([this](World&, const std::string&) {
        MakeManager(false);
        return true;
    });
    ASSERT_TRUE(world.LoadSceneNow("A"));
    ASSERT_NE(Manager::Instance(), nullptr);
    // The id is kept instead of the pointer, since the first manager is destroyed with its scene
    // and a new one could be given the same address.
    const auto firstId = Manager::Instance()->InstanceId();
    world.LoadScene("B");
    Frames(1);
    ASSERT_NE(Manager::Instance(), nullptr);
    EXPECT_NE(Manager::Instance()->InstanceId(), firstId);
    EXPECT_EQ(Manager::Instance()->awakeWork, 1);
}

TEST_F(GameFlowTest, PersistentSingletonOutlivesScenesAndLaterCopiesRemoveThemselves) {
    world.SetSceneLoader([this](World&, const std::string&) {
        MakeManager(true);
        return true;
    });
    ASSERT_TRUE(world.LoadSceneNow("A"));
    Manager* first = Manager::Instance();
    world.LoadScene("B");
    // The requested load is carried out during a frame, and the copy it creates is removed only
    // later, so two frames are run before counting.
    Frames(2);
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(world.FindObjectsOfType<Manager>().size(), 1u);
}

TEST_F(GameFlowTest, NewProgressVersionWipesOnceAndOnlyOnce) {
    GameObject* object = world.CreateGameObject("Init");
    auto* initializer = object->AddComponent<Initializer>();
    engine::Store().SetInt("CoinAmount", 999);
    initializer->DeleteProgressOnNewVersion();  // very first start: wipes an almost empty store
    EXPECT_FALSE(engine::Store().HasKey("CoinAmount"));
    // The default of -1 tells a missing key from the stored 0. The marker has to be written after
    // the wipe, or the wipe would erase it and the next call would wipe again.
    EXPECT_EQ(engine::Store().GetInt("IsNewVersion3", -1), 0);

    engine::Store().SetInt("CoinAmount", 500);
    initializer->DeleteProgressOnNewVersion();  // same version: keeps everything
    EXPECT_EQ(engine::Store().GetInt("CoinAmount"), 500);

    // The marker key contains the version number, so a new version finds no marker of its own and
    // wipes again.
    initializer->m_version = 4;
    initializer->DeleteProgressOnNewVersion();  // version 4: one wipe
    EXPECT_FALSE(engine::Store().HasKey("CoinAmount"));
    engine::Store().SetInt("CoinAmount", 42);
    initializer->DeleteProgressOnNewVersion();
    EXPECT_EQ(engine::Store().GetInt("CoinAmount"), 42);
}

TEST_F(GameFlowTest, EverySceneChangeResetsTheTimeScale) {
    world.SetSceneLoader([](World&, const std::string&) { return true; });
    ASSERT_TRUE(world.LoadSceneNow("Level"));
    const std::function<void()> changes[] = {
        [] { SceneController::LoadSceneWithoutLoadingScreen("MainMenu"); },
        [] { SceneController::RestartWithoutLoadingScreen(); },
        [] { SceneController::ResetTimeScale(); },
    };
    for (const auto& change : changes) {
        engine::Time::SetTimeScale(0.0f);
        change();
        // Checked before any frame runs: the reset happens in the call itself and does not wait
        // for the scene to load. The frame that follows lets a requested load finish before the
        // next change is tried.
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
        Frames(1);
    }
}

TEST_F(GameFlowTest, LoadingScreenCarriesTheLoadAcrossTheSceneChange) {
    engine::SceneLoader::Install(world);
    ASSERT_TRUE(world.LoadSceneNow("MainMenu"));
    engine::Time::SetTimeScale(0.5f);
    SceneController::LoadSceneWithLoadingScreen("Init");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    ASSERT_NE(world.Find("LoadingScreen"), nullptr);
    // Allows up to two seconds of frames for the load, stopping in the frame where the scene
    // switches, so the next check sees the loading screen while it is still present.
    for (int i = 0; i < 120 && world.ActiveSceneName() != "Init"; ++i) Frames(1);
    EXPECT_EQ(world.ActiveSceneName(), "Init");
    EXPECT_NE(world.Find("LoadingScreen"), nullptr);  // its disappear clip plays over the new scene
    Frames(30);
    EXPECT_EQ(world.Find("LoadingScreen"), nullptr);
}

TEST_F(GameFlowTest, FirstResumeReportsNothingThenTheRealGap) {
    using namespace std::chrono;
    const engine::UtcTime start = sys_days(year(2026) / 12 / 24) + hours(8);
    engine::Clock::SetOverride(start);
    std::vector<int> reported;
    auto subscription = TimeManager::OnApplicationUnpaused.Subscribe([&](int s) { reported.push_back(s); });
    world.CreateGameObject("Time")->AddComponent<TimeManager>();
    Frames(1);  // the start-up resume: first launch ever, nothing reported
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(engine::Store().GetInt("IsFirstLaunchEver", 1), 0);

    // Pausing stores the current time and resuming measures from it, so the clock has to move
    // between the two calls for a gap of 125 seconds to appear.
    world.SetApplicationPaused(true);
    engine::Clock::SetOverride(start + seconds(125));
    world.SetApplicationPaused(false);
    EXPECT_EQ(reported, (std::vector<int>{125}));
    EXPECT_EQ(TimeManager::Instance()->SecondsSinceSuspend, 125);

    engine::Store().SetString("SuspendTimeStamp", "");
    world.SetApplicationPaused(false);
    EXPECT_EQ(reported.back(), 0);  // an empty stored time counts as now
}

TEST_F(GameFlowTest, TimeManagerMeasuresTheGapSinceTheLastRunWhenCreated) {
    using namespace std::chrono;
    const engine::UtcTime closed = sys_days(year(2026) / 12 / 24) + hours(8);
    engine::Store().SetString("SuspendTimeStamp", engine::Clock::Format(closed));
    engine::Clock::SetOverride(closed + minutes(3) + seconds(1));
    // No frame is run: the gap of 3 * 60 + 1 = 181 seconds is already known when the component has
    // been added. The stored time and the clock must therefore be set beforehand.
    auto* manager = world.CreateGameObject("Time")->AddComponent<TimeManager>();
    EXPECT_EQ(manager->SecondsSinceSuspend, 181);
}

TEST_F(GameFlowTest, DelayedActionStartedWhilePausedRunsOnlyAfterResume) {
    struct Host : engine::Component {};
    auto* host = world.CreateGameObject("Host")->AddComponent<Host>();
    bool ran = false;
    engine::Time::SetTimeScale(0.0f);
    // The delay counts scaled time, so the 60 frames at scale zero add nothing to it.
    host->StartCoroutine(CoroutineExtensions::DelayAction([&] { ran = true; }, 0.1f));
    Frames(60);
    EXPECT_FALSE(ran);
    engine::Time::SetTimeScale(1.0f);
    // Five frames are about 0.083 s and seven about 0.117 s, on either side of the 0.1 s delay.
    // The sixth frame lands almost exactly on it, where float rounding could decide, so it is not
    // checked.
    Frames(5);
    EXPECT_FALSE(ran);
    Frames(2);
    EXPECT_TRUE(ran);
}

}  // namespace
