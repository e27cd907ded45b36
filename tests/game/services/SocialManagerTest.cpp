// The game services on the desktop: sign-in at start and its remembered choice, achievements
// and leaderboard scores kept by the local backend, reports dropped while signed out, the
// screens opening the game's own pages, and analytics events written as JSON lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/LocalGameServices.h"
#include "game/services/ReportAchievement.h"
#include "game/services/SocialManager.h"

using namespace tromble;

namespace {

// The key-value store is new for each test but is kept across StartGame, so it plays the part of
// the saved data that a restart finds again.
class SocialManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetStore(std::make_unique<engine::KeyValueStore>());
        SocialManager::SetClient(nullptr);
        // Declared after `lines`, the subscription is destroyed before it, so no log line can
        // reach a list that is already gone.
        m_log = engine::Log::Subscribe([this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override { SocialManager::SetClient(nullptr); }

    /// A start of the game: a fresh client (signed out, as after a restart) and the manager's start-up.
    void StartGame() {
        SocialManager::SetClient(nullptr);
        if (SocialManager* old = SocialManager::Instance()) engine::Destroy(&old->gameObject());
        // The step carries out the destruction, so the old manager is gone before the new one is
        // created. The second step runs the new manager's start-up, which is where the automatic
        // sign-in happens.
        world.Step(1.0f / 60.0f);
        world.CreateGameObject("Social")->AddComponent<SocialManager>();
        world.Step(1.0f / 60.0f);
    }
    // Counts whole lines that match exactly; a message with extra text around it is not counted.
    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }

    engine::World world;
    std::vector<std::string> lines;
    engine::Subscription m_log;
};

TEST_F(SocialManagerTest, FirstStartSignsInAndADeclinedChoiceIsKept) {
    StartGame();
    // Nothing is stored yet, and a missing choice does not hold back the sign-in. The start then
    // saves "true" itself.
    EXPECT_TRUE(SocialManager::IsSignedIn());
    EXPECT_EQ(engine::Store().GetString("AuthenticationChoise"), "true");
    EXPECT_EQ(Count("Authentication successful"), 1);

    SocialManager::SignOut();
    EXPECT_EQ(engine::Store().GetString("AuthenticationChoise"), "false");
    StartGame();
    EXPECT_FALSE(SocialManager::IsSignedIn()) << "a player who signed out is not signed in at start";

    bool switched = false;
    // The callback runs before SignIn returns. An explicit sign-in also replaces the stored
    // "false", which is why the start after it signs in again.
    SocialManager::SignIn([&] { switched = true; });
    EXPECT_TRUE(switched);
    EXPECT_TRUE(SocialManager::IsSignedIn());
    EXPECT_EQ(engine::Store().GetString("AuthenticationChoise"), "true");
    StartGame();
    EXPECT_TRUE(SocialManager::IsSignedIn());
}

TEST_F(SocialManagerTest, AchievementsUnlockOnceAndSurviveARestart) {
    const std::string toasty = AchievementID::GetPlatformSpecificID(AchievementID::ID::Toasty);
    EXPECT_EQ(toasty, "achievement_toasty");
    StartGame();
    ReportAchievement::DoReport(AchievementID::ID::Toasty);
    ReportAchievement::DoReport(AchievementID::ID::Toasty);
    EXPECT_TRUE(LocalGameServices::IsUnlocked(toasty));
    EXPECT_EQ(Count("Achievement unlocked: achievement_toasty"), 1);
    // Both reports are passed on and logged, while the unlock message appears once: the backend,
    // not the reporter, keeps the second from counting.
    EXPECT_EQ(Count("Reported achievement: achievement_toasty with progress: 100"), 2);

    StartGame();
    // The client is new after the restart, so the unlocked state can only come from the store.
    EXPECT_TRUE(LocalGameServices::IsUnlocked(toasty));
    ReportAchievement::DoReport(AchievementID::ID::Toasty);
    EXPECT_EQ(Count("Achievement unlocked: achievement_toasty"), 1);
}

TEST_F(SocialManagerTest, ReportsWhileSignedOutAreDropped) {
    StartGame();
    SocialManager::SignOut();
    ReportAchievement::DoReport(AchievementID::ID::ImFine);
    SocialManager::ReportHighscore("leaderboard_gym_run", 500);
    EXPECT_FALSE(LocalGameServices::IsUnlocked("achievement_im_fine"));
    // BestScore tests false when no score is kept, so the dropped report has left no entry at all.
    EXPECT_FALSE(LocalGameServices::BestScore("leaderboard_gym_run"));
}

TEST_F(SocialManagerTest, LeaderboardKeepsTheHighestScore) {
    StartGame();
    const std::string board = LeaderboardID::GetPlatformSpecificID(LeaderboardID::ID::KitchenScore);
    SocialManager::ReportHighscore(board, 1200);
    // The lower score is reported and logged like the others but does not replace 1200. That is
    // why three reports are counted below.
    SocialManager::ReportHighscore(board, 900);
    EXPECT_EQ(LocalGameServices::BestScore(board), 1200u);
    // Cut to 32 bits this would become 705032704, which also beats 1200, so the exact comparison
    // is what shows a lost upper half.
    SocialManager::ReportHighscore(board, 5000000000ull);  // beyond 32 bits
    EXPECT_EQ(LocalGameServices::BestScore(board), 5000000000ull);
    EXPECT_EQ(Count("Reported leaderboard: leaderboard_kitchen_rally"), 3);
    // The key is the prefix followed by the board's id. The text begins with a valid number, so
    // the check needs a reader that accepts the whole text or nothing, not one that stops at 12.
    engine::Store().SetString("GameServicesScore" + board, "12x");  // damaged: counts as no score
    EXPECT_FALSE(LocalGameServices::BestScore(board));
}

TEST_F(SocialManagerTest, ScreensAreAskedOnlyWhileSignedIn) {
    std::vector<std::string> asked;
    // The returned subscription must be kept in a variable, since the listener writes to the local
    // `asked` and should live just as long.
    auto listening = LocalGameServices::OnScreenRequested.Subscribe(
        [&](LocalGameServices::Screen screen, const std::string& board) {
            asked.push_back((screen == LocalGameServices::Screen::Achievements ? "achievements " : "leaderboards ") +
                            board);
        });
    StartGame();
    SocialManager& social = *SocialManager::Instance();
    social.ShowAchievementsUI();
    social.ShowLeaderboardUI(LeaderboardID::ID::GymScore);
    SocialManager::SignOut();
    // This request comes after the sign-out and must add nothing, so only the two earlier ones are
    // expected.
    social.ShowLeaderboardUI();
    EXPECT_EQ(asked, (std::vector<std::string>{"achievements ", "leaderboards leaderboard_gym_run"}));
}

TEST(AnalyticsManagerTest, EventsAreAppendedAsJsonLinesInTheDataFolder) {
    const auto folder = std::filesystem::temp_directory_path() / "tromble-analytics-test";
    // The folder's name is fixed and events are appended, so rows left by an earlier run would
    // upset the count of two.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Application::SetPersistentDataPath(folder.string());
    AnalyticsManager::ReportCustomEvent("LevelStartEp001Level001");
    // The quotes and the line break must be escaped. A raw line break would split the event and
    // give three rows instead of two.
    AnalyticsManager::ReportCustomEvent("odd \"name\"\n");
    engine::Application::SetPersistentDataPath("");

    std::ifstream file(folder / "analytics.jsonl");
    std::vector<std::string> rows;
    for (std::string row; std::getline(file, row);) rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u);
    // Only fragments are compared because the time in each row differs from run to run.
    EXPECT_NE(rows[0].find("\"event\": \"LevelStartEp001Level001\"}"), std::string::npos) << rows[0];
    EXPECT_NE(rows[0].find("{\"time\": \""), std::string::npos) << rows[0];
    EXPECT_NE(rows[1].find("\"event\": \"odd \\\"name\\\"\\n\"}"), std::string::npos) << rows[1];
    std::filesystem::remove_all(folder);
}

}  // namespace
