// Plays the shipped demos of the first level headless through the real executable and checks
// the run's end and what the store holds afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "AppTestSupport.h"

namespace {

class LevelRunTest : public apptest::LevelPlayTest {
protected:
    /// Plays the shipped `demo` for `seconds` from `start` (the first level, or the start-up
    /// scene when empty); returns the report.
    nlohmann::json Play(const std::string& demo, int seconds, const std::string& start = "Ep001Level001") {
        return PlayLevel(start, TROMBLE_SOURCE_DIR "/content/demos/" + demo, seconds);
    }
};

/// Names of the buttons the report lists as shown, in hierarchy order.
std::vector<std::string> ButtonNames(const nlohmann::json& report) {
    std::vector<std::string> names;
    for (const auto& button : report["ui"]) names.push_back(button["name"]);
    return names;
}

TEST_F(LevelRunTest, TheGoalDemoEndsTheLevelWithAllThreeStars) {
    const nlohmann::json report = Play("Ep001Level001-goal.txt", 32);
    ASSERT_FALSE(report.is_discarded());
    EXPECT_EQ(report["gameState"], "LevelEnd");
    EXPECT_EQ(report["tryCount"], 1);
    EXPECT_EQ(report["errors"], 0);
    EXPECT_EQ(Stored("LevelDataEp001Level001StarCount"), 3);
    EXPECT_EQ(Stored("LevelDataEp001Level002Locked"), 0);
    for (const char* mission : {"FinishLevel", "Collect", "Physics"})
        EXPECT_EQ(Stored(std::string("LevelDataEp001Level001Mission") + mission + "Completed"), 1) << mission;
    EXPECT_GE(Stored("CoinAmount"), 203);
    EXPECT_EQ(ButtonNames(report), (std::vector<std::string>{"NextLevelButton", "RestartSmallButton", "MenuButton"}));
}

TEST_F(LevelRunTest, AFallWithoutAPressEndsOnTheFailedLevelEndPage) {
    const nlohmann::json report = Play("Ep001Level001-fall-wait.txt", 12);
    ASSERT_FALSE(report.is_discarded());
    EXPECT_EQ(report["tryCount"], 1);
    EXPECT_EQ(report["errors"], 0);
    EXPECT_EQ(ButtonNames(report), (std::vector<std::string>{"RestartBigButton", "MenuButton"}));
}

TEST_F(LevelRunTest, PayingTheReviveWalksOnWithTheSecondTryAndTenCubesLess) {
    const nlohmann::json report = Play("Ep001Level001-fall-pay.txt", 11);
    ASSERT_FALSE(report.is_discarded());
    EXPECT_EQ(report["gameState"], "Ingame");
    EXPECT_EQ(report["tryCount"], 2);
    EXPECT_EQ(Stored("CoinAmount"), 190);  // the starting 200 less the first revive's price
    EXPECT_EQ(ButtonNames(report), (std::vector<std::string>{"PauseButton"}));
}

TEST_F(LevelRunTest, TheMenuDemoGoesFromTheStartThroughTheLevelAndBackToTheMenu) {
    const nlohmann::json report = Play("menu-play-Ep001Level001.txt", 42, "");
    ASSERT_FALSE(report.is_discarded());
    EXPECT_EQ(report["scene"], "MainMenu");
    EXPECT_EQ(report["errors"], 0);
    EXPECT_EQ(Stored("LevelDataEp001Level001StarCount"), 3);
    EXPECT_EQ(Stored("LevelDataEp001Level002Locked"), 0);
    const auto& buttons = report["ui"];
    const auto second = std::find_if(buttons.begin(), buttons.end(), [](const nlohmann::json& button) {
        return button["name"] == "LevelButton_Ep001Level002";
    });
    ASSERT_NE(second, buttons.end());
    EXPECT_TRUE((*second)["interactable"].get<bool>());
    // The menu came back on the first episode's page: its buttons are on the screen.
    const double left = (*second)["rect"][0].get<double>();
    EXPECT_GT(left, 0.0);
    EXPECT_LT(left, 1.0);
}

TEST_F(LevelRunTest, TheWalkDemoCrossesTheGapAlive) {
    const nlohmann::json report = Play("Ep001Level001-walk.txt", 20);
    ASSERT_FALSE(report.is_discarded());
    EXPECT_EQ(report["gameState"], "Ingame");
    EXPECT_EQ(report["tryCount"], 1);
    const auto& position = report["player"]["position"];
    EXPECT_GT(position[2].get<double>(), 17.0);           // beyond the gap
    EXPECT_LT(std::abs(position[0].get<double>()), 1.5);  // still on the counter
    EXPECT_TRUE(report["player"]["pivotLeg"] == "Left" || report["player"]["pivotLeg"] == "Right");
}

}  // namespace
