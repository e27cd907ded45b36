// The settings popup's game-services buttons on the shipped menu: sign-in and sign-out switch
// the local services and the buttons, and the achievements and leaderboard buttons open the
// game's own pages with the kept records.
#include <gtest/gtest.h>

#include "MenuSceneSupport.h"
#include "game/services/LocalGameServices.h"
#include "game/services/SocialManager.h"
#include "game/ui/AchievementRow.h"
#include "game/ui/GameServicesPage.h"
#include "game/ui/LeaderboardRow.h"

using namespace tromble;

namespace {

// Adds a social manager to the menu fixture before any menu is loaded, so the settings buttons
// have something to act on. The tests work through taps where they can, then compare the manager's
// state, the stored choice and the content of the pages that opened.
class GameServicesPagesTest : public tromble::testing::MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        // The client is static and would carry over from one test to the next, so it is reset here
        // and again in TearDown.
        SocialManager::SetClient(nullptr);
        // The start-up scene's manager, which survives into the menu.
        world.CreateGameObject("SocialManager")->AddComponent<SocialManager>();
    }
    void TearDown() override {
        SocialManager::SetClient(nullptr);
        MenuSceneTest::TearDown();
    }
    bool Pressable(const std::string& name) {
        const nlohmann::json entry = Button(name);
        // The null check has to come first, because a button that is not listed has no "pressable"
        // entry to read.
        return !entry.is_null() && entry["pressable"].get<bool>();
    }
    // Both pages use the same component and differ only in m_screen; the result is null when no
    // page has the wanted one.
    GameServicesPage* Page(LocalGameServices::Screen screen) {
        for (GameServicesPage* page : world.FindObjectsOfType<GameServicesPage>(true))
            if (page->m_screen == screen) return page;
        return nullptr;
    }
};

TEST_F(GameServicesPagesTest, SignInAndOutSwitchTheButtonsAndTheChoice) {
    // Stored before the menu opens, so that the later "true" can only come from the sign-in tap.
    engine::Store().SetString("AuthenticationChoise", "false");  // declined before
    OpenMenu();
    TapButton("SettingsButton");
    ASSERT_TRUE(Pressable("SignInButton"));
    TapButton("AchievementsButton");  // signed out: the services show nothing
    EXPECT_FALSE(Page(LocalGameServices::Screen::Achievements)->m_content->activeSelf());

    TapButton("SignInButton");
    EXPECT_TRUE(SocialManager::IsSignedIn());
    // The two buttons swap: after each tap one becomes pressable, and after signing in the other
    // must have stopped being so.
    EXPECT_TRUE(Pressable("SignOutButton"));
    EXPECT_FALSE(Pressable("SignInButton"));
    EXPECT_EQ(engine::Store().GetString("AuthenticationChoise"), "true");

    TapButton("SignOutButton");
    EXPECT_FALSE(SocialManager::IsSignedIn());
    EXPECT_TRUE(Pressable("SignInButton"));
    EXPECT_EQ(engine::Store().GetString("AuthenticationChoise"), "false");
}

TEST_F(GameServicesPagesTest, PagesShowTheKeptAchievementsAndScores) {
    // Signing in and reporting happen before the menu is loaded, so the pages have to show records
    // they did not see arrive.
    SocialManager::SignIn({});
    SocialManager::ReportProgress("achievement_splat", 100.0);
    SocialManager::ReportHighscore("leaderboard_yard_race", 4321);
    OpenMenu();
    TapButton("SettingsButton");
    TapButton("AchievementsButton");
    GameServicesPage* achievements = Page(LocalGameServices::Screen::Achievements);
    ASSERT_NE(achievements, nullptr);
    EXPECT_TRUE(achievements->m_content->activeSelf());
    int unlocked = 0;
    for (AchievementRow* row : achievements->gameObject().GetComponentsInChildren<AchievementRow>(true)) {
        const bool shown = row->m_unlockedContent->activeSelf();
        EXPECT_EQ(shown, row->m_id == AchievementID::ID::Splat) << engine::EnumToString(row->m_id);
        unlocked += shown;
    }
    // The loop alone would also pass with no rows at all; the count proves that the Splat row
    // exists and is the one unlocked.
    EXPECT_EQ(unlocked, 1);
    // TapButton fails on a button that cannot be pressed, so this page is closed before the next
    // one is opened from the settings.
    TapButton("CloseButton");

    TapButton("LeaderboardButton");
    GameServicesPage* boards = Page(LocalGameServices::Screen::Leaderboards);
    ASSERT_NE(boards, nullptr);
    EXPECT_TRUE(boards->m_content->activeSelf());
    // Only one board received a score, so every other row must show its text for having none.
    for (LeaderboardRow* row : boards->gameObject().GetComponentsInChildren<LeaderboardRow>(true))
        EXPECT_EQ(row->m_score->text, row->m_board == LeaderboardID::ID::BackyardScore ? "4321" : "暂无成绩");
}

}  // namespace
