// The level's interface on the shipped first level, played in-process headless: the death
// caption and the revive offer with its countdown, prices and buttons, the game over after the
// last try, the completed level-end page, pause, the letterbox and the tap-to-start prompt.
#include <gtest/gtest.h>

#include "LevelRunFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/level/PropMission.h"
#include "game/player/PlayerCharacter.h"
#include "game/player/UserInput.h"
#include "game/progress/LevelDefinitions.h"
#include "game/progress/ResourceManager.h"
#include "game/progress/SaveData.h"
#include "game/services/SDKManager.h"
#include "game/ui/CutsceneUI.h"
#include "game/ui/GameOverPage.h"
#include "game/ui/IngameMissionsPage.h"
#include "game/ui/IngameUIManager.h"
#include "game/ui/LevelSelection.h"
#include "game/ui/MainMenu.h"
#include "game/ui/MissionUIItem.h"
#include "game/ui/PausePage.h"
#include "game/ui/RevivePage.h"

using namespace tromble;
using Cause = DeathCause;

namespace {

// The tests drive the real interface of the level: StartRun plays through to a running game,
// DieAndWaitForPages brings up the pages that follow a death, and Click presses scene buttons by
// their object names. Results are read from the pages, the run's state, the try count and the
// sugar balance. The ads host, the pause flag and the time scale are shared by the whole process,
// so SetUp installs a host without video before the level loads and TearDown resets all three.
class LevelEndPages : public tromble::testing::FirstLevelTest {
protected:
    void SetUp() override {
        SDKManager::SetHost(std::make_unique<DesktopAdsHost>(false));
        FirstLevelTest::SetUp();
    }
    void TearDown() override {
        GameManager::Paused = false;
        SDKManager::SetHost(nullptr);
        engine::Time::SetTimeScale(1.0f);
        FirstLevelTest::TearDown();
    }
    IngameUIManager& UI() { return *IngameUIManager::Instance(); }
    RevivePage& Revive() { return *UI().RevivePage.Get(); }
    GameOverPage& End() { return *UI().GameOverPage.Get(); }

    // The assertion leaves only this helper, not the calling test, so a run that didn't start
    // shows as a failure here with more to follow in the caller.
    void StartRun() {
        PlayIntroduction();
        Tap();
        Frames(5);
        ASSERT_EQ(Manager().GameState, GameState::Ingame);
    }
    /// Dies and steps until the revive offer (or the level-end page) is up.
    void DieAndWaitForPages(Cause cause = Cause::NotOnGround) {
        PlayerCharacter::Instance()->Die(cause);
        // The offer opens about a second after the death, so roughly 0.2 s of its countdown have
        // passed when this returns.
        Seconds(1.2f);
    }
    // Searches inactive objects too, so a hidden button is found and ButtonShown can answer false
    // for it. A name that doesn't exist fails the test but doesn't stop it, so callers must cope
    // with null. The first match wins, so names need to be unique in the scene.
    engine::Button* ButtonNamed(const std::string& name) {
        for (engine::Button* button : world.FindObjectsOfType<engine::Button>(true))
            if (button->name() == name) return button;
        ADD_FAILURE() << "no button " << name;
        return nullptr;
    }
    bool ButtonShown(const std::string& name) {
        engine::Button* button = ButtonNamed(name);
        // Looks at the whole parent chain: a button that is itself active but sits on a closed
        // page counts as hidden.
        return button && button->gameObject().activeInHierarchy();
    }
    // Presses the component directly, without looking at whether the button is shown.
    void Click(const std::string& name) {
        if (engine::Button* button = ButtonNamed(name)) button->Click();
    }
    std::string Price() { return Revive().m_revivePriceTexts.front()->text; }
};

TEST_F(LevelEndPages, DeathShowsTheCaptionThenTheReviveOfferAfterASecond) {
    StartRun();
    PlayerCharacter::Instance()->Die(Cause::NotOnGround);
    Frames(3);
    engine::GameObject* caption = UI().DeathCauseEffect->m_content.Get();
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->activeSelf());
    const std::string text = UI().DeathCauseEffect->m_texts.front()->text;
    // The caption is one of several texts, so any of the three is accepted.
    EXPECT_TRUE(text == "哦 不!" || text == "哦 哦!" || text == "不不不!") << text;
    EXPECT_FALSE(Revive().IsOpen());
    Seconds(1.0f);
    EXPECT_TRUE(Revive().IsOpen());
    EXPECT_EQ(Manager().GameState, GameState::WaitingForRevive);
    EXPECT_EQ(Price(), "10");
}

TEST_F(LevelEndPages, DeadFigureIsThrownAndFallsBackUnderGravity) {
    StartRun();
    PlayerCharacter::Instance()->Die(Cause::Hit);  // thrown up, spinning
    // Lower than any height in the level, so the first frame already replaces it.
    float highest = -1000.0f;
    for (int i = 0; i < 60; ++i) {
        Frame();
        highest = std::max(highest, PlayerCharacter::Instance()->transform().position().y);
    }
    Seconds(1.5f);
    EXPECT_GT(highest, 1.0f);
    EXPECT_LT(PlayerCharacter::Instance()->transform().position().y, highest - 1.0f);  // back down on the counter
}

TEST_F(LevelEndPages, CountdownRunningOutShowsTheFailedPage) {
    StartRun();
    DieAndWaitForPages();
    ASSERT_TRUE(Revive().IsOpen());
    // With the 0.2 s from the helper, 2.7 s of a countdown of about five seconds have passed,
    // which puts the bar near its middle. The next wait brings it to 5.4 s, past the end.
    Seconds(2.5f);
    EXPECT_NEAR(Revive().m_timer->value(), 0.5f, 0.05f);
    Seconds(2.7f);
    EXPECT_FALSE(Revive().IsOpen());
    EXPECT_TRUE(End().IsOpen());
    EXPECT_EQ(UI().IngameMissionsPage->m_topic->text, "关卡失败!");
    EXPECT_TRUE(ButtonShown("MenuButton"));
    EXPECT_TRUE(ButtonShown("RestartBigButton"));
    EXPECT_FALSE(ButtonShown("NextLevelButton"));
    EXPECT_FALSE(ButtonShown("RestartSmallButton"));
    // Letting the countdown run out is not a try; only a revive raises the count.
    EXPECT_EQ(Manager().TryCount, 1);
}

TEST_F(LevelEndPages, PayingRevivesForTheRisingPriceAndTheFourthDeathEndsTheRun) {
    SaveData::SaveSCAmount(100);
    StartRun();
    // Each round dies, pays and starts again, so the price rises by ten with every revive. From
    // 100 the balance goes to 90, 70 and 40, and the try count from 1 to 4.
    for (const int price : {10, 20, 30}) {
        DieAndWaitForPages();
        ASSERT_TRUE(Revive().IsOpen());
        EXPECT_EQ(Price(), std::to_string(price));
        const int before = ResourceManager::CurrentSCAmount();
        Click("PayButton");
        Click("DeclineButton");  // only the first press counts
        EXPECT_EQ(ResourceManager::CurrentSCAmount(), before - price);
        EXPECT_EQ(Manager().GameState, GameState::WaitingForStart);
        // Leaves time for a level-end page to turn up late, in case the ignored decline had still
        // ended the run.
        Frames(20);
        EXPECT_FALSE(End().IsOpen());
        Tap();
        Frames(5);
        ASSERT_EQ(Manager().GameState, GameState::Ingame);
    }
    EXPECT_EQ(Manager().TryCount, 4);
    EXPECT_EQ(ResourceManager::CurrentSCAmount(), 40);
    // The 40 left would cover any price asked so far, so it isn't a lack of sugar that withholds
    // the offer this time.
    DieAndWaitForPages();
    EXPECT_FALSE(Revive().IsOpen());
    EXPECT_TRUE(End().IsOpen());
    EXPECT_EQ(Manager().GameState, GameState::LevelEnd);
    EXPECT_TRUE(ButtonShown("RestartBigButton"));
}

TEST_F(LevelEndPages, WithoutEnoughSugarThePayButtonIsGreyedAndPaysNothing) {
    // Below the first price of 10.
    SaveData::SaveSCAmount(5);
    StartRun();
    DieAndWaitForPages();
    engine::Button* pay = ButtonNamed("PayButton");
    ASSERT_NE(pay, nullptr);
    EXPECT_FALSE(pay->interactable);
    // Calling the method goes round the greyed button, so the method has to check the balance
    // itself.
    Revive().ReviveWithSC();  // even pressed from code nothing is paid
    EXPECT_EQ(ResourceManager::CurrentSCAmount(), 5);
    EXPECT_TRUE(Revive().IsOpen());  // the countdown decides
    Seconds(5.2f);
    EXPECT_TRUE(End().IsOpen());
}

TEST_F(LevelEndPages, DesktopHasNoVideoSoTheVideoButtonIsNotReadyAndDeclineStillWorks) {
    StartRun();
    DieAndWaitForPages();
    EXPECT_FALSE(ButtonNamed("VideoButton")->interactable);
    // Called on the page because the button can't be pressed. The request uses up the page's one
    // choice even though no video comes, which is why the decline below has no effect.
    Revive().ReviveWithAd();  // no video: the toast, no revive
    EXPECT_TRUE(Revive().IsOpen());
    Click("DeclineButton");  // ignored after the video was requested
    EXPECT_TRUE(Revive().IsOpen());
}

TEST_F(LevelEndPages, DevelopmentVideoRevivesAtOnce) {
    // Replaces the host from SetUp before the run starts; this one has a video ready.
    SDKManager::SetHost(std::make_unique<DesktopAdsHost>(true));
    StartRun();
    DieAndWaitForPages();
    EXPECT_TRUE(ButtonNamed("VideoButton")->interactable);
    const int sugar = ResourceManager::CurrentSCAmount();
    Click("VideoButton");
    EXPECT_EQ(Manager().TryCount, 2);
    EXPECT_EQ(ResourceManager::CurrentSCAmount(), sugar);
    // Gives a delayed page time to appear, so the checks show that the run goes on after the
    // video.
    Seconds(0.5f);
    EXPECT_FALSE(Revive().IsOpen());
    EXPECT_FALSE(End().IsOpen());
}

TEST_F(LevelEndPages, DeclineShowsTheFailedPageAndItsButtonsGoThroughTheSceneFlow) {
    StartRun();
    DieAndWaitForPages();
    Click("DeclineButton");
    EXPECT_TRUE(End().IsOpen());
    // Leaving from the failed page marks the return as one without completion, unlike the same
    // button after a completed level.
    Click("MenuButton");
    EXPECT_TRUE(LevelSelection::ReturningWithoutCompletion);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(LevelEndPages, CompletionShowsEveryMissionAndTheCompletedPage) {
    StartRun();
    PropMission::Report(MissionType::Collect, MissionSubType::Collectible_SugarCube);  // one cube of three
    Seconds(3.0f);
    // Completing the level from code doesn't fulfil the finish mission, so it is reported first;
    // without it the first row would stay unachieved.
    PropMission::Report(MissionType::FinishLevel, MissionSubType::None);  // as the goal does
    Manager().OnLevelCompleted();
    Frames(30);
    EXPECT_TRUE(End().IsOpen());
    IngameMissionsPage& missions = *UI().IngameMissionsPage.Get();
    EXPECT_TRUE(missions.m_isOpen);
    EXPECT_EQ(missions.m_topic->text, "关卡完成!");
    EXPECT_TRUE(missions.m_content->activeSelf());
    // The finish mission is done (its row turns achieved after the update delay), one cube
    // counted, nothing kicked.
    Seconds(IngameMissionsPage::UpdateDelay);
    struct RowLook {
        const char* text;
        bool iconAndCountShown;
        const char* count;
        bool achieved;
    };
    // In the order of the level's missions. A null count means the text isn't compared, as that
    // row hides it. Progress shows as "1/3", while a mission not yet begun shows only its target,
    // "2".
    const RowLook expected[] = {{"救援的朋友", false, nullptr, true},
                                {"收集", true, "1/3", false},
                                {"踢", true, "2", false}};
    const LevelDefinition& level = *GameManager::CurrentLevel;
    ASSERT_EQ(missions.Rows().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const MissionUIItem& row = *missions.Rows()[i].Get();
        // Compares addresses: the row has to point at the level's own mission entry, not at an
        // equal copy.
        EXPECT_EQ(row.Mission, &level.Missions[i]);
        EXPECT_TRUE(row.gameObject().activeInHierarchy());
        EXPECT_EQ(row.m_descText.front()->text, expected[i].text);
        EXPECT_EQ(row.m_descIcon.front()->gameObject().activeSelf(), expected[i].iconAndCountShown);
        EXPECT_EQ(row.m_descCount.front()->gameObject().activeSelf(), expected[i].iconAndCountShown);
        if (expected[i].count) {
            EXPECT_EQ(row.m_descCount.front()->text, expected[i].count);
        }
        EXPECT_EQ(row.m_contentAchieved->activeSelf(), expected[i].achieved);
        EXPECT_EQ(row.m_contentNotAchieved->activeSelf(), !expected[i].achieved);
    }
    EXPECT_TRUE(ButtonShown("NextLevelButton"));
    EXPECT_TRUE(ButtonShown("RestartSmallButton"));
    EXPECT_TRUE(ButtonShown("MenuButton"));
    EXPECT_FALSE(ButtonShown("PauseButton"));
    missions.Close();  // the panel stays open at the level's end
    EXPECT_TRUE(missions.m_isOpen);
}

TEST_F(LevelEndPages, OnlyAStoryLevelWithALevelAfterItOffersTheNextLevel) {
    struct Case {
        const char* scene;
        bool nextOffered;
    };
    // The order matters: the boss level follows one that has a next level, so MainMenu::NextLevel
    // has to be cleared again and not keep the earlier value.
    const Case cases[] = {{"Ep001Level001", true},
                          {"Ep008Level005", true},
                          {"Boss004", false},
                          {"ChallengeEp001Level003", false}};
    StartRun();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Swaps the level under the same run, so all four cases are completed without loading
        // their scenes.
        GameManager::CurrentLevel = LevelDefinitions::LevelDefinitionsDict().Find(c.scene);
        engine::ScopedLogCapture log;
        Manager().OnLevelCompleted();
        Frames(3);
        EXPECT_EQ(ButtonShown("NextLevelButton"), c.nextOffered);
        EXPECT_TRUE(ButtonShown("MenuButton"));
        // Without a next level the big restart fills the row, as at a race's end.
        EXPECT_EQ(ButtonShown("RestartSmallButton"), c.nextOffered);
        EXPECT_EQ(ButtonShown("RestartBigButton"), !c.nextOffered);
        EXPECT_EQ(MainMenu::NextLevel != nullptr, c.nextOffered);
        EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 0);
    }
    // The menu button of a completed level counts as a completion: the menu opens on the next level.
    LevelSelection::ReturningWithoutCompletion = true;
    // The flag was set to true just before, so false can only come from this press.
    Click("MenuButton");
    EXPECT_FALSE(LevelSelection::ReturningWithoutCompletion);
}

TEST_F(LevelEndPages, PauseStopsTimeAndResumeGivesInputBackATenthLater) {
    StartRun();
    Frame();
    ASSERT_TRUE(ButtonShown("PauseButton"));
    Click("PauseButton");
    EXPECT_TRUE(UI().PausePage->IsOpen());
    EXPECT_TRUE(GameManager::Paused);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(UI().IngameMissionsPage->m_isOpen);  // shown in place
    const float timer = Manager().PlayTimer;
    // The play timer runs on real time, so a time scale of 0 would not hold it; it stands still
    // because the run is paused.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Manager().PlayTimer, timer);
    Click("ResumeButton");
    EXPECT_FALSE(GameManager::Paused);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(UI().IngameMissionsPage->m_isOpen);
    // Closing the pause page doesn't return input at once. It comes back after a tenth of a
    // second, and the 0.12 s below reaches just past that.
    EXPECT_FALSE(UserInput::Instance()->m_inputEnabled);
    Seconds(0.12f);
    EXPECT_TRUE(UserInput::Instance()->m_inputEnabled);
}

TEST_F(LevelEndPages, PauseMenuButtonLeavesWithoutCompletionAtTimeScaleOne) {
    StartRun();
    Frame();
    Click("PauseButton");
    // Pressed while paused: the pause flag and the zero time scale would both outlive the level,
    // so leaving has to undo them or the menu would start frozen.
    Click("PauseMenuButton");
    EXPECT_FALSE(GameManager::Paused);
    EXPECT_TRUE(LevelSelection::ReturningWithoutCompletion);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(LevelEndPages, LetterboxDuringTheIntroductionAndTapToStartAfterIt) {
    Frame();
    const CutsceneUI& bars = *UI().CutsceneUI.Get();
    EXPECT_TRUE(bars.Shown());
    EXPECT_FALSE(ButtonShown("PauseButton"));
    PlayIntroduction();
    // Lets the bars finish leaving before they are checked.
    Seconds(0.5f);
    EXPECT_FALSE(bars.Shown());
    EXPECT_TRUE(UI().m_tapToStart->activeSelf());
    // The press that starts the run also takes the prompt away.
    Tap();
    EXPECT_FALSE(UI().m_tapToStart->activeSelf());
}

}  // namespace
