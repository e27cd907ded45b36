// The desktop debug aids placed in the shipped first level: the shortcut keys act only in a
// development run, in the order of their table within one frame, and the frame-rate display
// writes its caption only then.
#include <gtest/gtest.h>

#include "ShippedSceneTest.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/LevelData.h"
#include "game/debug/FPSPrinter.h"
#include "game/progress/MissionManager.h"
#include "game/progress/SaveData.h"

using namespace tromble;

namespace {

// Each shortcut test runs twice on the shipped level, once as a development run and once not, and
// Development() picks the expected outcome, so the second run shows that the same keys change
// nothing. Keys are fed inside a frame, and the effect is read back from the run's state, the save
// data, the mission counts or the time scale. The build flag outlives a test, so it is set before
// the level loads and cleared afterwards.
class DebugShortcutKeysTest : public tromble::testing::ShippedSceneTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ShippedSceneTest::SetUp();
        engine::Application::SetDevelopmentBuild(Development());
        LoadLevel("Ep001Level001");
        Frames(2);
    }
    void TearDown() override {
        engine::Application::SetDevelopmentBuild(false);
        ShippedSceneTest::TearDown();
    }
    static bool Development() { return GetParam(); }
    // Presses all the names within one frame and releases them in the next, so the shortcuts see
    // them together whatever their order in the list.
    void Keys(std::vector<std::string> names) {
        Frame([names] {
            for (const std::string& name : names) engine::Input::FeedKeyDown(name);
        });
        Frame([names] {
            for (const std::string& name : names) engine::Input::FeedKeyUp(name);
        });
    }
    static bool Level2Locked() {
        return SaveData::GetLevelSaveData(*LevelDefinitions::LevelDefinitionsDict().Find("Ep001Level002")).Locked;
    }
    // Returns the count of the first Collect mission, or -1 if there is none. Callers compare two
    // readings, so a missing mission gives a difference of 0 and fails the development run.
    static int CollectProgress() {
        for (const MissionManager::MissionPair& pair : MissionManager::Instance()->CurrentMissions)
            if (pair.CurrentMission.Type == MissionType::Collect) return pair.CurrentMission.Count;
        return -1;
    }
};

TEST_P(DebugShortcutKeysTest, CompletingThenFailingInOneFrameFailsLast) {
    Keys({"F", "C"});  // fed in the other order: the table decides
    if (Development()) {
        EXPECT_EQ(Manager().GameState, GameState::WaitingForRevive) << "C completes, then F fails";
        EXPECT_FALSE(Level2Locked()) << "completing unlocked the next level";
    } else {
        EXPECT_NE(Manager().GameState, GameState::WaitingForRevive);
        EXPECT_NE(Manager().GameState, GameState::LevelEnd);
        EXPECT_TRUE(Level2Locked());
    }
}

TEST_P(DebugShortcutKeysTest, DeletingThenUnlockingInOneFrameLeavesTheFirstFiveUnlocked) {
    // Writes the coin entry first, so that its absence later proves the deletion.
    SaveData::SaveSCAmount(500);
    // Run the other way round, the deletion would wipe the fresh unlock and level two would be
    // locked again.
    Keys({"V", "K"});
    EXPECT_EQ(Level2Locked(), !Development()) << "K deletes every key first, then V unlocks";
    EXPECT_EQ(engine::Store().HasKey("CoinAmount"), !Development()) << "K deleted the sugar cubes";
}

TEST_P(DebugShortcutKeysTest, HoldingTSpeedsUpAndReleasingRestoresTheLevelsOwnScale) {
    // A scale other than 1, set both in the level data and on the clock, tells "restored from the
    // level" apart from "reset to 1".
    LevelData::Instance()->TimeScale = 0.8f;
    engine::Time::SetTimeScale(0.8f);
    Frame([] { engine::Input::FeedKeyDown("T"); });
    Frames(3);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), Development() ? 10.0f : 0.8f);
    Frame([] { engine::Input::FeedKeyUp("T"); });
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.8f) << "the level's scale, not 1";
}

TEST_P(DebugShortcutKeysTest, HoldingAReportsMissionProgressEveryFrame) {
    const int before = CollectProgress();
    Frame([] { engine::Input::FeedKeyDown("A"); });
    Frame();
    // The release frame doesn't report: the key is down for the two frames before it, hence a
    // difference of 2.
    Frame([] { engine::Input::FeedKeyUp("A"); });
    EXPECT_EQ(CollectProgress() - before, Development() ? 2 : 0) << "two frames held; the level collects three";
    EXPECT_NE(Manager().GameState, GameState::LevelEnd) << "the level is not completed";
}

TEST_P(DebugShortcutKeysTest, TheFrameRateShowsOnlyInADevelopmentRun) {
    const FPSPrinter* printer = world.FindObjectOfType<FPSPrinter>();
    ASSERT_NE(printer, nullptr) << "the level places the debug aids";
    const std::string caption = printer->GetComponent<engine::Text>()->text;
    EXPECT_EQ(caption, Development() ? "FPS: 60" : "");
}

INSTANTIATE_TEST_SUITE_P(Runs, DebugShortcutKeysTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& run) {
                             return run.param ? "WithDev" : "WithoutDev";
                         });

TEST(FPSPrinterCaption, RoundsAndSeparatesThousands) {
    EXPECT_EQ(FPSPrinter::Caption(1.0f / 60.0f), "FPS: 60");
    // 59.6 rounds up to 60, where cutting off the decimals would show 59.
    EXPECT_EQ(FPSPrinter::Caption(1.0f / 59.6f), "FPS: 60");
    EXPECT_EQ(FPSPrinter::Caption(1.0f / 12345.0f), "FPS: 12,345");
    // A frame time of zero has no rate, so it is shown as 0 and not divided by.
    EXPECT_EQ(FPSPrinter::Caption(0.0f), "FPS: 0");
}

}  // namespace
