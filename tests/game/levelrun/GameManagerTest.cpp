// The level run's states and timings on the shipped first level, played in-process headless:
// the introduction, the 0.06 s start, the play timer in real time, revive and completion.
#include <gtest/gtest.h>

#include "LevelRunFixture.h"
#include "engine/core/Time.h"
#include "game/player/PlayerCharacter.h"
#include "game/progress/SaveData.h"

using namespace tromble;

namespace {

using LevelRun = tromble::testing::FirstLevelTest;

TEST_F(LevelRun, IntroductionThenTheFirstPressStartsTheRunSixHundredthsLater) {
    Frame();
    EXPECT_EQ(Manager().TryCount, 1);
    EXPECT_EQ(Manager().GameState, GameState::InCutscene);  // the introduction plays first
    Tap();                                                  // input is off during the introduction
    EXPECT_FALSE(Manager().GameStarted);
    PlayIntroduction();
    Press();
    EXPECT_TRUE(Manager().GameStarted);
    EXPECT_EQ(Manager().GameState, GameState::WaitingForStart);
    Frames(2);  // 0.033 s
    EXPECT_EQ(Manager().GameState, GameState::WaitingForStart);
    Frames(2);  // 0.067 s
    EXPECT_EQ(Manager().GameState, GameState::Ingame);
}

TEST_F(LevelRun, PlayTimerCountsRealTimeOnlyWhileInGameAndNotPaused) {
    PlayIntroduction();
    EXPECT_FLOAT_EQ(Manager().PlayTimer, 0.0f);  // not during the introduction
    Tap();
    Frames(5);
    engine::Time::SetTimeScale(0.5f);
    const float before = Manager().PlayTimer;
    Seconds(1.0f);
    EXPECT_NEAR(Manager().PlayTimer - before, 1.0f, 0.02f);  // real time, not slowed
    GameManager::Paused = true;
    const float paused = Manager().PlayTimer;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Manager().PlayTimer, paused);
    GameManager::Paused = false;
    Manager().OnLevelCompleted();
    const float ended = Manager().PlayTimer;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Manager().PlayTimer, ended);
}

TEST_F(LevelRun, FailureWaitsForReviveAndReviveCountsATryAndWaitsForAPress) {
    PlayIntroduction();
    Tap();
    Frames(5);
    Manager().Revive();  // ignored while the run is on
    EXPECT_EQ(Manager().TryCount, 1);
    int revives = 0;
    auto subscription = GameManager::OnRevive.Subscribe([&] { ++revives; });
    PlayerCharacter::Instance()->Die(DeathCause::Hit);
    EXPECT_EQ(Manager().GameState, GameState::WaitingForRevive);
    PlayerCharacter::Instance()->Die(DeathCause::Burnt);  // no second failure
    Frames(2);
    Manager().Revive();
    EXPECT_EQ(Manager().TryCount, 2);
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(Manager().GameState, GameState::WaitingForStart);
    Tap();
    Frames(5);
    EXPECT_EQ(Manager().GameState, GameState::Ingame);
}

TEST_F(LevelRun, CompletionUnlocksTheNextLevelAndSavesTheStars) {
    PlayIntroduction();
    Tap();
    Frames(5);
    Manager().OnLevelCompleted();
    EXPECT_EQ(Manager().GameState, GameState::LevelEnd);
    const LevelDefinition* next = LevelDefinitions::LevelDefinitionsDict().Find("Ep001Level002");
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(SaveData::GetLevelSaveData(*next).Locked);
    // Completed from code, not at the goal: no mission was done, yet the stars are saved.
    EXPECT_TRUE(engine::Store().HasKey("LevelDataEp001Level001StarCount"));
    EXPECT_EQ(SaveData::GetLevelSaveData(*GameManager::CurrentLevel).StarsAchieved, 0);
}

}  // namespace
