// The shipped menu scene driven headless through its buttons and the back key, and the rules of
// its pages as tables: episode views and prices, level-button locks and stars, the return from a
// completed level (next-level button, scroll-on, unlock sequence) and the one rate request.
#include "MenuSceneSupport.h"

#include "engine/core/World.h"
#include "game/progress/ResourceManager.h"
#include "game/ui/LevelButton.h"
#include "game/ui/QuitPopup.h"
#include "game/ui/RateThisAppPage.h"

using namespace tromble;
using tromble::testing::EarnStars;
using tromble::testing::MenuSceneTest;

namespace {

// Searches the loaded scene for the page of one episode; null when there is none, which callers
// check or rely on not happening.
EpisodePage* PageOf(EpisodeDefinitions::StoryEpisodeID id) {
    for (EpisodePage* page : engine::FindObjectsOfType<EpisodePage>(true))
        if (page->m_episode == id) return page;
    return nullptr;
}

TEST_F(MenuSceneTest, FreshStartListsTheFirstLevelAsTheOnlyOpenButtonOfItsEpisode) {
    OpenMenu();
    EXPECT_EQ(Pager().CurrentScreen(), 0);
    EXPECT_TRUE(Button("LevelButton_Ep001Level001")["interactable"].get<bool>());
    EXPECT_FALSE(Button("LevelButton_Ep001Level002")["interactable"].get<bool>());
    // Interactable and pressable are separate: the level is unlocked, but its button lies on
    // screen 1 while the pager stands on screen 0.
    EXPECT_FALSE(Button("LevelButton_Ep001Level001")["pressable"].get<bool>());  // on the next screen
    EXPECT_TRUE(Button("PlayButton")["pressable"].get<bool>());
}

TEST_F(MenuSceneTest, ButtonsLeadToTheMissionPreviewAndPlayAndTheBackKeyStepsOutToTheQuitPopup) {
    OpenMenu();
    TapButton("PlayButton");
    ASSERT_EQ(Pager().CurrentScreen(), 1);
    EpisodePage* page = Pager().CurrentEpisodePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_episodeTopics.front()->text, "厨房冒险");
    TapButton("LevelButton_Ep001Level001");
    EXPECT_TRUE(LevelSelection::InPrewarm);
    EXPECT_TRUE(page->m_prewarmContent->activeInHierarchy());
    EXPECT_FALSE(page->m_levelContent->activeInHierarchy());
    EXPECT_EQ(page->m_prewarmTopic->text, "关卡 1 - 任务");
    // Paging is switched off while the preview is up and must come back when the preview closes,
    // which is checked after the back key.
    EXPECT_FALSE(Pager().ScrollView()->enabled());

    PressBackKey();  // closes the preview
    EXPECT_FALSE(LevelSelection::InPrewarm);
    EXPECT_TRUE(page->m_levelContent->activeInHierarchy());
    EXPECT_TRUE(Pager().ScrollView()->enabled());
    PressBackKey();  // back to the main page
    EXPECT_EQ(Pager().CurrentScreen(), 0);
    const QuitPopup* quit = MainMenu::Instance()->quitPopup.Get();
    EXPECT_FALSE(quit->m_content->activeInHierarchy());
    PressBackKey();  // the main page asks whether to quit
    EXPECT_TRUE(quit->m_content->activeInHierarchy());
    PressBackKey();  // the popup's "no" answers the back key, and the menu does not reopen it
    EXPECT_FALSE(quit->m_content->activeInHierarchy());

    TapButton("PlayButton");
    TapButton("LevelButton_Ep001Level001");
    // The main page and the preview both have a button of this name; the lookup prefers a
    // pressable one. The short wait checks the chosen level soon after the tap, and the scene
    // itself is checked only 1.5 s later.
    TapButton("PlayButton", 0.1f);  // the preview's
    ASSERT_NE(GameManager::CurrentLevel, nullptr);
    EXPECT_EQ(GameManager::CurrentLevel->Scene, "Ep001Level001");
    Seconds(1.5f);
    EXPECT_EQ(world.ActiveSceneName(), "Ep001Level001");
}

TEST_F(MenuSceneTest, LockedLevelButtonIgnoresTapsAndStarsLightForCompletedMissions) {
    const LevelDefinition& second = Level("Ep001Level002");
    SaveData::SaveLevelLocked(second, false);
    // Missions 0 and 2 are completed and 1 is left out, so the second level must light exactly two
    // stars even with a gap between them.
    SaveData::SaveLevelMissionCompleted(second, second.Missions[0]);
    SaveData::SaveLevelMissionCompleted(second, second.Missions[2]);
    OpenMenu();
    struct Case {
        const char* scene;
        bool interactable;
        int litStars;
    };
    for (const Case& c :
         {Case{"Ep001Level001", true, 0}, Case{"Ep001Level002", true, 2}, Case{"Ep001Level003", false, 0}}) {
        SCOPED_TRACE(c.scene);
        const LevelButton* button = world.Find(std::string("LevelButton_") + c.scene)->GetComponent<LevelButton>();
        EXPECT_EQ(button->m_btn->interactable, c.interactable);
        int lit = 0;
        for (const auto& star : button->m_levelButtonStars) lit += star->m_active->activeSelf() ? 1 : 0;
        EXPECT_EQ(lit, c.litStars);
    }
    // Calls the button's own method instead of tapping, so the locked level has to be refused
    // there and not merely by the input handling.
    world.Find("LevelButton_Ep001Level003")->GetComponent<LevelButton>()->Open();
    Seconds(0.3f);
    EXPECT_FALSE(LevelSelection::InPrewarm);
}

// One row of the view table. The price is compared only when the page is not showing its levels,
// so rows with "levels" carry 0.
struct EpisodeViewCase {
    const char* name;
    EpisodeDefinitions::StoryEpisodeID page;
    int stars;
    bool previousBought;  // the episode before the page was unlocked with sugar cubes
    const char* view;     // "levels", "unlockable" or "locked"
    int price;
};

class EpisodeViewTest : public MenuSceneTest, public ::testing::WithParamInterface<EpisodeViewCase> {};

// KitchenII needs 8 stars, KitchenBoss 20 and BackyardI 22.
TEST_P(EpisodeViewTest, StarsAgainstTheRequirementChooseTheView) {
    const EpisodeViewCase& c = GetParam();
    EarnStars(c.stars);
    // Takes the episode before by subtracting one from the id, so it needs consecutive ids and a
    // page that is not the first episode.
    const auto previous = static_cast<EpisodeDefinitions::StoryEpisodeID>(static_cast<int>(c.page) - 1);
    if (c.previousBought) SaveData::SaveEpisodeLocked(*EpisodeDefinitions::GetStoryEpisodeDefinition(previous), false);
    OpenMenu();
    const EpisodePage* page = PageOf(c.page);
    ASSERT_NE(page, nullptr);
    // Checking all three contents against the one expected name also proves that no two views show
    // together.
    EXPECT_EQ(page->m_levelContent->activeSelf(), std::string(c.view) == "levels");
    EXPECT_EQ(page->m_unlockableContent->activeSelf(), std::string(c.view) == "unlockable");
    EXPECT_EQ(page->m_lockedContent->activeSelf(), std::string(c.view) == "locked");
    if (std::string(c.view) != "levels") {
        EXPECT_EQ(page->m_priceText->text, std::to_string(c.price));
    }
}

using ID = EpisodeDefinitions::StoryEpisodeID;
// With 12 stars KitchenBoss is below its 20, but KitchenII before it is open at 8, so it can be
// bought for 200. BackyardI is below its 22 and KitchenBoss before it is still closed, so it is
// locked, until KitchenBoss has been bought. Exactly 20 stars already open KitchenBoss.
INSTANTIATE_TEST_SUITE_P(
    Views, EpisodeViewTest,
    ::testing::Values(EpisodeViewCase{"BelowAfterAnOpenEpisode", ID::KitchenBoss, 12, false, "unlockable", 200},
                      EpisodeViewCase{"BelowAfterALockedEpisode", ID::BackyardI, 12, false, "locked", 250},
                      EpisodeViewCase{"BelowAfterABoughtEpisode", ID::BackyardI, 12, true, "unlockable", 250},
                      EpisodeViewCase{"AtRequirement", ID::KitchenBoss, 20, false, "levels", 0},
                      EpisodeViewCase{"AboveRequirement", ID::KitchenII, 12, false, "levels", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuSceneTest, PayingForAnEpisodeNeedsTheWholePriceAndUnlocksForGood) {
    // 12 stars fall short of the 20 KitchenBoss needs, so only the payment can open it.
    EarnStars(12);
    struct Case {
        int balance;
        bool unlocks;
    };
    for (const Case& c : {Case{199, false}, Case{200, true}}) {
        SCOPED_TRACE(c.balance);
        // Both rounds share one store, so the lock is put back each time. The balance is also
        // saved before the menu is loaded again, letting the page start from the round's values.
        SaveData::SaveEpisodeLocked(*EpisodeDefinitions::GetStoryEpisodeDefinition(
                                        EpisodeDefinitions::StoryEpisodeID::KitchenBoss),
                                    true);
        SaveData::SaveSCAmount(c.balance);
        OpenMenu();
        EpisodePage* page = PageOf(EpisodeDefinitions::StoryEpisodeID::KitchenBoss);
        page->UnlockViaSC();
        Frames(3);
        // 199 is one short of the price of 200: nothing is deducted and the lock stays. With 200
        // the balance drops to 0 and the saved lock is lifted.
        EXPECT_EQ(ResourceManager::CurrentSCAmount(), c.unlocks ? 0 : c.balance);
        EXPECT_EQ(page->m_levelContent->activeSelf(), c.unlocks);
        EXPECT_EQ(SaveData::GetEpisodeSaveData(*page->Episode()).Locked, !c.unlocks);
    }
}

// One way of coming back to the menu. Only the level just left is given; the next level is derived
// from it in the test.
struct ReturnCase {
    const char* name;
    const char* completed;
    bool unlockedBefore;
    bool withoutCompletion;
    int screenAfter;   // the pager's screen 2 s after the menu opened
    bool unlockPlays;  // the input blocker shows during the unlock sequence
};

class ReturnTest : public MenuSceneTest, public ::testing::WithParamInterface<ReturnCase> {};

// Sets the static state that a finished level would leave behind, loads the menu, and looks twice:
// at 0.3 s for the input blocker and at 2 s for the final screen. By the second look the blocker
// must be gone in every case, or the menu would stay unusable.
TEST_P(ReturnTest, MenuOpensOnTheNextLevel) {
    const ReturnCase& c = GetParam();
    GameManager::CurrentLevel = &Level(c.completed);
    MainMenu::NextLevel = LevelDefinitions::GetNextLevel(GameManager::CurrentLevel);
    // The next level is already unlocked in the save in every case, so whether the unlock sequence
    // plays depends on the two flags below and not on the lock.
    SaveData::SaveLevelLocked(*MainMenu::NextLevel, false);
    if (MainMenu::NextLevel->Episode != GameManager::CurrentLevel->Episode) {
        EarnStars(8);  // the next episode opens by stars
    }
    LevelSelection::NextLevelWasUnlockedAlready = c.unlockedBefore;
    LevelSelection::ReturningWithoutCompletion = c.withoutCompletion;
    // The menu starts from screen 1 in every case, so ending on screen 2 means that the pager
    // scrolled on by itself.
    SaveData::SaveLastSelectedEpisode(1);
    // Loaded directly because OpenMenu lets 0.5 s pass, which would skip the look at 0.3 s.
    ASSERT_TRUE(world.LoadSceneNow("MainMenu"));
    Seconds(0.3f);
    EXPECT_EQ(MainMenu::Instance()->m_inputDisabler->activeSelf(), c.unlockPlays);
    Seconds(1.7f);
    EXPECT_EQ(Pager().CurrentScreen(), c.screenAfter);
    EXPECT_FALSE(MainMenu::Instance()->m_inputDisabler->activeSelf());
    EXPECT_TRUE(Button("LevelButton_" + MainMenu::NextLevel->Scene)["interactable"].get<bool>());
}

// The second and last rows leave the same level, Ep001Level005. Completed, it scrolls on to screen
// 2 with the unlock sequence; left without completion, it stays on screen 1 and plays nothing.
INSTANTIATE_TEST_SUITE_P(Returns, ReturnTest,
                         ::testing::Values(ReturnCase{"NextInSameEpisode", "Ep001Level001", false, false, 1, true},
                                           ReturnCase{"NextInNextEpisodeScrollsOn", "Ep001Level005", false, false, 2,
                                                      true},
                                           ReturnCase{"ReplayPlaysNoUnlock", "Ep001Level001", true, false, 1, false},
                                           ReturnCase{"LeftWithoutCompletion", "Ep001Level005", false, true, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuSceneTest, NoButtonForTheNextLevelWarnsAndScrollsOn) {
    GameManager::CurrentLevel = &Level("Ep001Level001");
    MainMenu::NextLevel = &LevelDefinitions::RacingLevelDefinitions()[0];  // no episode page lists it
    SaveData::SaveLastSelectedEpisode(1);
    // The capture has to exist before the menu is loaded, so that messages from its start-up are
    // caught as well.
    engine::ScopedLogCapture log;
    OpenMenu();
    Seconds(1.5f);
    EXPECT_TRUE(log.Contains("Didn't find NextLevelButton!"));
    // The saved screen was 1, so the pager moves one screen on even though no button was found.
    EXPECT_EQ(Pager().CurrentScreen(), 2);
}

TEST_F(MenuSceneTest, AfterTheLastLevelTheMenuStaysOnItsEpisodeAndLogsNothingMissing) {
    GameManager::CurrentLevel = &Level("Boss004");
    MainMenu::NextLevel = LevelDefinitions::GetNextLevel(GameManager::CurrentLevel);
    // The last level has no successor, so null is the normal value here and the menu must cope
    // with it.
    ASSERT_EQ(MainMenu::NextLevel, nullptr);
    // Screen 0 is the main page, which puts each episode one screen after its id.
    const int lastScreen = static_cast<int>(EpisodeDefinitions::StoryEpisodeID::DrivewayBoss) + 1;
    SaveData::SaveLastSelectedEpisode(lastScreen);
    engine::ScopedLogCapture log;
    OpenMenu();
    Seconds(1.5f);
    // This shorter text also matches the missing-button warning of the test above, so that one is
    // ruled out too.
    EXPECT_FALSE(log.Contains("NextLevel"));
    EXPECT_EQ(Pager().CurrentScreen(), lastScreen);
}

// Play counts add up in one store over three menu loads. At 39 starts nothing opens, at 40 the
// request shows, and at 41 it stays closed because it has already been made.
TEST_F(MenuSceneTest, RateRequestOpensOnceAtTheFirstMenuAfterTheFortiethLevelStart) {
    for (int i = 0; i < 39; ++i) SaveData::SaveLevelPlayCount();
    struct Step {
        bool extraStart;
        bool opens;
    };
    for (const Step& step : {Step{false, false}, Step{true, true}, Step{true, false}}) {
        if (step.extraStart) SaveData::SaveLevelPlayCount();
        OpenMenu();
        Seconds(0.5f);
        EXPECT_EQ(MainMenu::Instance()->RateThisAppPage->m_content->activeSelf(), step.opens)
            << SaveData::GetLevelPlayCount() << " level starts";
    }
}

}  // namespace
