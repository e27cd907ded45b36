// The kitchen race played in-process headless with the shared level interface: the pre-race
// popup after the introduction, the countdown and HUD after the press, the steering halves, and
// the score page at the end that keeps the best result.
#include <gtest/gtest.h>

#include "ShippedSceneTest.h"
#include "game/progress/SaveData.h"
#include "game/racing/PlayerCar.h"
#include "game/ui/GameOverPage.h"
#include "game/ui/GameOverRacingPage.h"
#include "game/ui/IngameUIManager.h"
#include "game/ui/LevelSelection.h"
#include "game/ui/RacingHUD.h"
#include "game/ui/RacingPrewarm.h"

using namespace tromble;

namespace {

// Plays a whole race against a record saved beforehand, then checks the steering on its own in a
// second run. SetUp loads the race on top of the fresh store and the 720 by 1280 screen that
// ShippedSceneTest prepares. Both tests go through PlayIntroduction first, because the tap that
// starts the countdown belongs after the hand-over to WaitingForStart. Race() supplies the one
// definition under which the record is both written and read back.
class RaceLevelRunTest : public tromble::testing::ShippedSceneTest {
protected:
    void SetUp() override {
        ShippedSceneTest::SetUp();
        LoadLevel("Racing001");
    }
    static const LevelDefinition& Race() { return *LevelDefinitions::GetLevelDefinitionByLevelName("Racing001"); }
    IngameUIManager& UI() { return *IngameUIManager::Instance(); }
};

TEST_F(RaceLevelRunTest, PopupCountdownHudAndScorePage) {
    ASSERT_EQ(GameManager::GameMode, GameMode::Racing);
    // The record must be in the store before the popup fills its texts. 99 seconds are 1 minute
    // and 39 seconds, hence 1:39.00.
    SaveData::SaveLevelData(Race(), 5000, 99.0f);
    PlayIntroduction();
    RacingPrewarm& prewarm = *UI().RacingPrewarm;
    EXPECT_TRUE(prewarm.m_content->activeSelf());
    EXPECT_EQ(prewarm.m_bestTimeText->text, "1:39.00");
    EXPECT_EQ(prewarm.m_bestScoreText->text, "5000");
    RacingHUD& hud = *UI().RacingHUD;
    EXPECT_FALSE(hud.m_content->activeSelf());

    Tap();
    // 72 frames after the tap the count has moved on to 2 and the HUD is up, but the car is still
    // held. The further 2.5 s bring the total to about 3.7 s, by when it drives.
    Seconds(1.2f);
    EXPECT_FALSE(prewarm.m_content->activeSelf());
    EXPECT_EQ(prewarm.m_countdown->text, "2");
    EXPECT_TRUE(hud.m_content->activeSelf());
    EXPECT_TRUE(UI().m_racingInput->activeSelf());
    EXPECT_FALSE(PlayerCar::Instance()->Driving);
    EXPECT_EQ(hud.m_lapTexts.front()->text, "1/3");
    Seconds(2.5f);
    EXPECT_TRUE(PlayerCar::Instance()->Driving);
    EXPECT_EQ(Manager().GameState, GameState::Ingame);
    EXPECT_NE(hud.m_timerTexts.front()->text, "0:00.00");

    Manager().OnLevelCompleted();
    Frames(2);
    GameOverPage& page = *UI().GameOverPage;
    EXPECT_TRUE(page.m_racingContent->activeInHierarchy());
    EXPECT_FALSE(UI().m_racingInput->activeSelf());
    EXPECT_FALSE(hud.m_contentTimer->activeSelf());
    const int score = page.m_racingPage->m_finalStats.Total();
    // The score has to beat the seeded 5000, or the next check could not tell a replaced record
    // from a kept one.
    EXPECT_GT(score, 5000);
    EXPECT_EQ(SaveData::GetLevelSaveData(Race()).BestScore, score);
    // The total is compared as text after 7 s, which leaves the page time to finish its display
    // and bring up the buttons.
    Seconds(7.0f);
    EXPECT_EQ(page.m_racingPage->m_totalPointsText->text, std::to_string(score));
    EXPECT_TRUE(page.m_racingPage->m_buttons->activeSelf());
    page.OpenRacingEnd();
    Seconds(0.5f);
    EXPECT_FALSE(page.m_racingContent->activeInHierarchy());
    EXPECT_TRUE(page.m_buttonMenu->activeSelf());
    // The flag is static, so it is cleared here to make sure that the true read below comes from
    // ReturnToMenus.
    LevelSelection::ReturningWithoutCompletion = false;
    UI().ReturnToMenus();  // a race sets no next level, so the menu has none to lead on to
    EXPECT_TRUE(LevelSelection::ReturningWithoutCompletion);
}

TEST_F(RaceLevelRunTest, TheScreenHalvesSteerAndAFingerSlidingAcrossSwitchesTheSteering) {
    PlayIntroduction();
    Tap();
    Seconds(3.5f);
    PlayerCar& car = *PlayerCar::Instance();
    ASSERT_TRUE(car.Driving);
    // On a screen 720 wide the halves meet at x = 360, so 180 and 540 are the middles of the left
    // and right half.
    Press({180.0f, 400.0f});
    EXPECT_TRUE(car.SteeringLeft());
    EXPECT_FALSE(car.SteeringRight());
    // The finger stays down while it crosses the middle, so the steering has to follow its current
    // position and not the place of the press.
    MoveTo({540.0f, 400.0f});
    Frame();
    EXPECT_FALSE(car.SteeringLeft());
    EXPECT_TRUE(car.SteeringRight());
    Release();
    Frame();
    EXPECT_FALSE(car.SteeringLeft());
    EXPECT_FALSE(car.SteeringRight());
}

}  // namespace
