// The racing score page (score, best result kept, leaderboard report, the count-up), the
// pre-race popup's best results and countdown, and the racing HUD's captions.
#include "engine/ui/Text.h"
#include "game/progress/LevelDefinitions.h"
#include "game/progress/SaveData.h"
#include "game/services/GameServices.h"
#include "game/ui/GameOverRacingPage.h"
#include "game/ui/PopupManager.h"
#include "game/ui/RacingHUD.h"
#include "game/ui/RacingPrewarm.h"
#include "tests/game/racing/RaceTestSupport.h"

using namespace tromble;
using tromble::testing::RaceTest;

namespace {

// Stands in for the platform's services and writes each reported score into a list owned by the
// fixture. It holds only a reference, so the list has to live as long as the service is installed.
class RecordingServices : public GameServices {
public:
    explicit RecordingServices(std::vector<std::pair<std::string, long>>& reports) : m_reports(reports) {}
    void ReportScore(const std::string& board, long score) override { m_reports.emplace_back(board, score); }

private:
    std::vector<std::pair<std::string, long>>& m_reports;
};

class ScorePageTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        // The installed service is global and refers to `reports`, so TearDown removes it before
        // the fixture and its list go away.
        GameServices::Install(std::make_unique<RecordingServices>(reports));
        // Stays inactive until its texts and buttons are wired, so the page does not wake up with
        // empty references.
        engine::GameObject* object = world.CreateGameObject("RacingScore", false);
        page = object->AddComponent<GameOverRacingPage>();
        // Walks over the addresses of the page's text fields and gives each one a text object of
        // its own, so the checks can tell them apart.
        for (auto* field : {&page->m_timeText, &page->m_rankText, &page->m_timePointsText, &page->m_rankPointsText,
                            &page->m_physicsPointsText, &page->m_totalPointsText, &page->m_highscoreText})
            *field = engine::Ref<engine::Text>(Object("Text")->AddComponent<engine::Text>());
        page->m_buttons = engine::Ref<engine::GameObject>(Object("Buttons"));
        page->m_buttons->SetActive(false);
        object->SetActive(true);
    }
    void TearDown() override {
        GameServices::Install(nullptr);
        RaceTest::TearDown();
    }
    // The looked-up pointer is dereferenced at once, so the level definitions must contain this
    // name.
    static const LevelDefinition& Race() { return *LevelDefinitions::GetLevelDefinitionByLevelName("Racing001"); }

    GameOverRacingPage* page = nullptr;
    std::vector<std::pair<std::string, long>> reports;
};

TEST_F(ScorePageTest, TheResultIsShownSavedAndReportedToTheLevelsLeaderboard) {
    GameManager::CurrentLevel = &Race();
    // Ranks count from 0, so 1 is shown as "2" and earns the points for second place. The sum 6500
    // + 2000 + 730 = 9230 is what must arrive in the save and in the report.
    page->SetFinalStats(65.37f, 1, 730);  // 35 s over: 6500; second: 2000
    EXPECT_EQ(page->m_timeText->text, "1:05.37");
    EXPECT_EQ(page->m_rankText->text, "2");
    EXPECT_EQ(page->m_finalStats.Total(), 6500 + 2000 + 730);
    const SaveData::LevelSaveData saved = SaveData::GetLevelSaveData(Race());
    EXPECT_EQ(saved.BestScore, 9230);
    EXPECT_FLOAT_EQ(saved.BestTime, 65.37f);
    EXPECT_EQ(page->m_highscoreText->text, GameOverRacingPage::NewBestText);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, LeaderboardID::GetPlatformSpecificID(LeaderboardID::ID::KitchenScore));
    EXPECT_EQ(reports[0].second, 9230);
}

TEST_F(ScorePageTest, TheBestScoreIsReplacedByAHigherOneOnlyAndEquallingItIsANewBest) {
    // The cases run in order on the same save, each starting from the best the one before left.
    // Lower: 35 s gives 9500 + 1000 = 10500, not enough for the score, yet its time becomes the
    // best. Equal: 45 s gives 8500 + 3000 + 500 = 12000. Higher: 32 s gives 9800 + 3000 = 12800.
    struct Case {
        const char* name;
        float time;
        int rank;
        int expectedBest;
        bool newBest;
        float expectedBestTime;
    };
    GameManager::CurrentLevel = &Race();
    page->SetFinalStats(40.0f, 0, 0);  // 9000 + 3000: best 12000 in 40 s
    for (const Case& c : {Case{"Lower", 35.0f, 2, 12000, false, 35.0f}, Case{"Equal", 45.0f, 0, 12000, true, 35.0f},
                          Case{"Higher", 32.0f, 0, 12800, true, 32.0f}}) {
        SCOPED_TRACE(c.name);
        // Cleared by hand so that a true left by an earlier result cannot pass for this one's.
        page->m_highscoreAchieved = false;
        // Wrapping the literal in std::string compares the text; two plain char pointers would
        // compare addresses.
        page->SetFinalStats(c.time, c.rank, c.name == std::string("Equal") ? 500 : 0);
        const SaveData::LevelSaveData saved = SaveData::GetLevelSaveData(Race());
        EXPECT_EQ(saved.BestScore, c.expectedBest);
        EXPECT_FLOAT_EQ(saved.BestTime, c.expectedBestTime);  // the lower time is kept on its own
        EXPECT_EQ(page->m_highscoreAchieved, c.newBest);
        EXPECT_EQ(page->m_highscoreText->text,
                  c.newBest ? GameOverRacingPage::NewBestText : GameOverRacingPage::BestScorePrefix + "12000");
    }
}

TEST_F(ScorePageTest, ARaceWithoutALevelSavesAndReportsNothing) {
    // 20 s lies before the deduction starts, so the total is 10000 + 3000 + 100. It is still
    // worked out without a level; only saving and reporting are left out.
    page->SetFinalStats(20.0f, 0, 100);
    EXPECT_EQ(page->m_finalStats.Total(), 13100);
    EXPECT_EQ(page->m_highscoreText->text, "");
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(SaveData::GetLevelSaveData(Race()).BestScore, 0);
}

TEST_F(ScorePageTest, TheCountUpEndsExactlyOnTheScoreWhateverTheFrameRate) {
    // The coarse rate of 7 frames a second makes big jumps, which would show a count-up that runs
    // past its target or stops short of it.
    for (const float frame : {1.0f / 60.0f, 1.0f / 7.0f}) {
        SCOPED_TRACE(frame);
        page->SetFinalStats(41.0f, 2, 333);  // 8900 + 1000 + 333
        // The first pass ends with the buttons shown, so they are hidden again for the second to
        // prove that it shows them itself.
        page->m_buttons->SetActive(false);
        page->Activate();
        world.Step(frame);
        EXPECT_FALSE(page->m_highscoreText->gameObject().activeSelf());
        bool counted = false;
        for (float t = 0.0f; t < 2.5f; t += frame) {
            world.Step(frame);
            // std::stoi throws on text that is no number, so the total has to show a number from
            // the first counted frame on.
            const int total = std::stoi(page->m_totalPointsText->text);
            // 8900 is the time points, the first part of the score; a total strictly between 0 and
            // that was caught in the middle of counting.
            counted = counted || (total > 0 && total < 8900);
            EXPECT_LE(total, 8900 + 1000 + 333);
        }
        if (frame < 0.1f) {
            EXPECT_TRUE(counted);  // a smooth frame rate shows values on the way
        }
        // Together with the loop above this gives the count-up 6.5 s, after which all parts must
        // stand at their exact values and the buttons be visible.
        for (float t = 0.0f; t < 4.0f; t += frame) world.Step(frame);
        EXPECT_EQ(page->m_timePointsText->text, "+8900");
        EXPECT_EQ(page->m_rankPointsText->text, "+1000");
        EXPECT_EQ(page->m_physicsPointsText->text, "+333");
        EXPECT_EQ(page->m_totalPointsText->text, "10233");
        EXPECT_TRUE(page->m_buttons->activeSelf());
        EXPECT_TRUE(page->m_highscoreText->gameObject().activeSelf());
    }
}

// ----- the pre-race popup -----

class PrewarmTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        // Made before the popup is activated, so a manager is already there when the popup wakes
        // up.
        world.CreateGameObject("PopupManager")->AddComponent<PopupManager>();
        engine::GameObject* object = world.CreateGameObject("RacingPrewarm", false);
        prewarm = object->AddComponent<RacingPrewarm>();
        content = Object("Content");
        content->transform().SetParent(&object->transform());
        prewarm->m_content = engine::Ref<engine::GameObject>(content);
        prewarm->m_bestTimeText = engine::Ref<engine::Text>(Object("BestTime")->AddComponent<engine::Text>());
        prewarm->m_bestScoreText = engine::Ref<engine::Text>(Object("BestScore")->AddComponent<engine::Text>());
        prewarm->m_countdown = engine::Ref<engine::Text>(Object("Count")->AddComponent<engine::Text>());
        prewarm->m_countdownContent = engine::Ref<engine::GameObject>(Object("Countdown"));
        // Hidden at first, so the countdown test can tell that StartGame is what shows it.
        prewarm->m_countdownContent->SetActive(false);
        object->SetActive(true);
        // Gives the new components a frame to start before a test calls them.
        Frames(1);
    }
    RacingPrewarm* prewarm = nullptr;
    engine::GameObject* content = nullptr;
};

TEST_F(PrewarmTest, BestResultsShowTheSavedRaceOrADash) {
    prewarm->Initialize();
    EXPECT_EQ(prewarm->m_bestTimeText->text, "-");  // no level being played
    EXPECT_TRUE(content->activeSelf());
    const LevelDefinition& race = *LevelDefinitions::GetLevelDefinitionByLevelName("Racing002");
    GameManager::CurrentLevel = &race;
    prewarm->Initialize();
    EXPECT_EQ(prewarm->m_bestScoreText->text, "-");  // never raced
    // Saved directly, without a race; 83.5 s has to come out as 1:23.50. The popup reads the save
    // in Initialize, so it is called again afterwards.
    SaveData::SaveLevelData(race, 11250, 83.5f);
    prewarm->Initialize();
    EXPECT_EQ(prewarm->m_bestTimeText->text, "1:23.50");
    EXPECT_EQ(prewarm->m_bestScoreText->text, "11250");
}

TEST_F(PrewarmTest, TheCountdownCountsThreeTwoOneAndStartsWithTheRace) {
    GameManager* manager = MakeRacingManager();
    prewarm->Initialize();
    // The manager and the popup each run their own countdown and are started back to back; the
    // steps below check that the captions and the game state stay together.
    manager->StartGame();
    prewarm->StartGame();
    EXPECT_FALSE(content->activeSelf());
    EXPECT_TRUE(prewarm->m_countdownContent->activeSelf());
    // `at` is seconds since the start, not since the previous step. The samples lie in the middle
    // of each second, so a frame more or less cannot change the expected caption.
    struct Step {
        float at;
        const char* shown;
        GameState state;
    };
    float now = 0.0f;
    for (const Step& step : {Step{0.5f, "3", GameState::WaitingForStart}, Step{1.5f, "2", GameState::WaitingForStart},
                             Step{2.5f, "1", GameState::WaitingForStart}, Step{3.5f, "开始", GameState::Ingame}}) {
        // Waits only for the difference: 0.5 s for the first step, then 1 s for each of the
        // others.
        Seconds(step.at - now);
        now = step.at;
        EXPECT_EQ(prewarm->m_countdown->text, step.shown) << step.at;
        EXPECT_EQ(manager->GameState, step.state) << step.at;
    }
    // 3.5 s + 0.6 s = 4.1 s after the start, by when the start caption must have gone.
    Seconds(0.6f);
    EXPECT_FALSE(prewarm->m_countdownContent->activeSelf());
}

// ----- the racing HUD's captions -----

TEST(RacingHUDTextTest, RankAndLapCaptions) {
    // Ranks count from 0. Places past the third, and the -1 of a car without a rank, give an empty
    // caption.
    for (const auto& [rank, text] : {std::pair{0, "1st"}, {1, "2nd"}, {2, "3rd"}, {3, ""}, {-1, ""}})
        EXPECT_EQ(RacingHUD::RankText(rank), text) << rank;
    // The shown lap is held between 1 and the lap count: 0, before the start line, reads as 1, and
    // 4, which the manager reaches at the finish, stays at 3.
    for (const auto& [lap, text] : {std::pair{0, "1/3"}, {1, "1/3"}, {3, "3/3"}, {4, "3/3"}})
        EXPECT_EQ(RacingHUD::LapText(lap, 3), text) << lap;
}

}  // namespace
