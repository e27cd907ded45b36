// Plays every shipped level demo headless through the real executable, from an empty data
// folder, and checks how the run ends and what the store holds afterwards. A change to the walk,
// the physics or a level that breaks a demo fails here; record the demo again when the change is
// meant (docs/level-design.md says how). A random tapper must not win the same levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "AppTestSupport.h"

namespace {

struct DemoCase {
    const char* scene;
    const char* demo;  // file in content/demos/
    int seconds;
    const char* state;                                // game state at the end
    int stars;                                        // saved star count of the level
    std::vector<std::pair<std::string, int>> stored;  // further saved keys and their values
};

std::ostream& operator<<(std::ostream& out, const DemoCase& demo) { return out << demo.demo; }

/// The keys of a story level's missions, completed.
std::vector<std::pair<std::string, int>> Completed(const std::string& scene,
                                                   const std::vector<std::string>& missionTypes) {
    std::vector<std::pair<std::string, int>> keys;
    for (const std::string& type : missionTypes)
        keys.emplace_back("LevelData" + scene + "Mission" + type + "Completed", 1);
    return keys;
}

/// The keys of a won story level: its missions completed and the next level unlocked.
std::vector<std::pair<std::string, int>> Won(const std::string& scene, const std::vector<std::string>& missionTypes,
                                             const std::string& next) {
    std::vector<std::pair<std::string, int>> keys = Completed(scene, missionTypes);
    keys.emplace_back("LevelData" + next + "Locked", 0);
    return keys;
}

const DemoCase kDemos[] = {
    {"Ep001Level002", "Ep001Level002-goal.txt", 45, "LevelEnd", 3,
     Won("Ep001Level002", {"FinishLevel", "Physics", "Collect"}, "Ep001Level003")},
    {"Ep001Level003", "Ep001Level003-goal.txt", 45, "LevelEnd", 3,
     Won("Ep001Level003", {"FinishLevel", "Physics", "Collect"}, "Ep001Level004")},
    {"Ep001Level004", "Ep001Level004-goal.txt", 45, "LevelEnd", 3,
     Won("Ep001Level004", {"FinishLevel", "Custom", "Physics"}, "Ep001Level005")},
    {"Ep001Level005", "Ep001Level005-goal.txt", 45, "LevelEnd", 3,
     Won("Ep001Level005", {"FinishLevel", "Defeat", "Physics"}, "Ep002Level001")},
    {"Ep002Level001", "Ep002Level001-goal.txt", 50, "LevelEnd", 3,
     Won("Ep002Level001", {"FinishLevel", "Custom", "Dash"}, "Ep002Level002")},
    {"Ep002Level002", "Ep002Level002-goal.txt", 50, "LevelEnd", 3,
     Won("Ep002Level002", {"FinishLevel", "Custom", "Find"}, "Ep002Level003")},
    {"Ep002Level003", "Ep002Level003-goal.txt", 45, "LevelEnd", 3,
     Won("Ep002Level003", {"FinishLevel", "Defeat", "Find"}, "Ep002Level004")},
    {"Ep002Level004", "Ep002Level004-goal.txt", 45, "LevelEnd", 3,
     Won("Ep002Level004", {"FinishLevel", "Defeat", "Collect"}, "Ep002Level005")},
    {"Ep002Level005", "Ep002Level005-goal.txt", 50, "LevelEnd", 3,
     Won("Ep002Level005", {"Custom", "Find", "Collect"}, "Boss001")},
    {"Ep003Level001", "Ep003Level001-goal.txt", 45, "LevelEnd", 3,
     Won("Ep003Level001", {"FinishLevel", "Collect", "Dash"}, "Ep003Level002")},
    {"Ep003Level002", "Ep003Level002-goal.txt", 50, "LevelEnd", 3,
     Won("Ep003Level002", {"FinishLevel", "Physics", "Custom"}, "Ep003Level003")},
    {"Ep003Level003", "Ep003Level003-goal.txt", 45, "LevelEnd", 3,
     Won("Ep003Level003", {"FinishLevel", "Defeat", "Dash"}, "Ep003Level004")},
    {"Ep003Level004", "Ep003Level004-goal.txt", 45, "LevelEnd", 3,
     Won("Ep003Level004", {"FinishLevel", "Find", "Custom"}, "Ep003Level005")},
    {"Ep003Level005", "Ep003Level005-goal.txt", 55, "LevelEnd", 3,
     Won("Ep003Level005", {"FinishLevel", "Custom", "Physics"}, "Ep004Level001")},
    {"Ep004Level001", "Ep004Level001-goal.txt", 50, "LevelEnd", 3,
     Won("Ep004Level001", {"FinishLevel", "Defeat", "Find"}, "Ep004Level002")},
    {"Ep004Level002", "Ep004Level002-goal.txt", 60, "LevelEnd", 3,
     Won("Ep004Level002", {"FinishLevel", "Custom"}, "Ep004Level003")},
    {"Ep004Level003", "Ep004Level003-goal.txt", 45, "LevelEnd", 3,
     Won("Ep004Level003", {"Defeat", "Physics", "Find"}, "Ep004Level004")},
    {"Ep004Level004", "Ep004Level004-goal.txt", 45, "LevelEnd", 3,
     Won("Ep004Level004", {"Defeat", "Find", "Dash"}, "Ep004Level005")},
    {"Ep004Level005", "Ep004Level005-goal.txt", 45, "LevelEnd", 3,
     Won("Ep004Level005", {"Defeat", "Find", "Custom"}, "Boss002")},
    {"Ep005Level001", "Ep005Level001-goal.txt", 45, "LevelEnd", 3,
     Won("Ep005Level001", {"FinishLevel", "Find", "Custom"}, "Ep005Level002")},
    {"Ep005Level002", "Ep005Level002-goal.txt", 50, "LevelEnd", 3,
     Won("Ep005Level002", {"FinishLevel", "Physics", "Custom"}, "Ep005Level003")},
    {"Ep005Level003", "Ep005Level003-goal.txt", 50, "LevelEnd", 3,
     Won("Ep005Level003", {"FinishLevel", "Collect", "Physics"}, "Ep005Level004")},
    {"Ep005Level004", "Ep005Level004-goal.txt", 50, "LevelEnd", 3,
     Won("Ep005Level004", {"FinishLevel", "Physics", "Find"}, "Ep005Level005")},
    {"Ep005Level005", "Ep005Level005-goal.txt", 55, "LevelEnd", 3,
     Won("Ep005Level005", {"FinishLevel", "Custom", "Physics"}, "Ep006Level001")},
    {"Ep006Level001", "Ep006Level001-goal.txt", 50, "LevelEnd", 3,
     Won("Ep006Level001", {"FinishLevel", "Collect", "Custom"}, "Ep006Level002")},
    {"Ep006Level002", "Ep006Level002-goal.txt", 50, "LevelEnd", 3,
     Won("Ep006Level002", {"FinishLevel", "Find", "Physics"}, "Ep006Level003")},
    {"Ep006Level003", "Ep006Level003-goal.txt", 50, "LevelEnd", 3,
     Won("Ep006Level003", {"FinishLevel", "Find", "Custom"}, "Ep006Level004")},
    {"Ep006Level004", "Ep006Level004-goal.txt", 50, "LevelEnd", 3,
     Won("Ep006Level004", {"Custom", "Defeat", "Dash"}, "Ep006Level005")},
    {"Ep006Level005", "Ep006Level005-goal.txt", 55, "LevelEnd", 3,
     Won("Ep006Level005", {"Custom", "Find", "Physics"}, "Boss003")},
    // A boss level is won only with the boss beaten: its boss mission is one of the stars.
    {"Boss001", "Boss001-goal.txt", 60, "LevelEnd", 3, Won("Boss001", {"Defeat", "Find", "Physics"}, "Ep003Level001")},
    {"Boss002", "Boss002-goal.txt", 55, "LevelEnd", 3, Won("Boss002", {"Defeat", "Find", "Physics"}, "Ep005Level001")},
    {"Boss003", "Boss003-goal.txt", 50, "LevelEnd", 3, Won("Boss003", {"Defeat", "Find", "Physics"}, "Ep007Level001")},
    // The last story level: there is no level after it to unlock.
    {"Boss004", "Boss004-goal.txt", 50, "LevelEnd", 3, Completed("Boss004", {"Defeat", "Dash", "Find"})},
    {"Ep007Level001", "Ep007Level001-goal.txt", 45, "LevelEnd", 3,
     Won("Ep007Level001", {"FinishLevel", "Dash", "Find"}, "Ep007Level002")},
    {"Ep007Level002", "Ep007Level002-goal.txt", 45, "LevelEnd", 3,
     Won("Ep007Level002", {"FinishLevel", "Physics", "Collect"}, "Ep007Level003")},
    {"Ep007Level003", "Ep007Level003-goal.txt", 45, "LevelEnd", 3,
     Won("Ep007Level003", {"FinishLevel", "Custom", "Defeat"}, "Ep007Level004")},
    {"Ep007Level004", "Ep007Level004-goal.txt", 45, "LevelEnd", 3,
     Won("Ep007Level004", {"FinishLevel", "Find", "Physics"}, "Ep007Level005")},
    {"Ep007Level005", "Ep007Level005-goal.txt", 55, "LevelEnd", 3,
     Won("Ep007Level005", {"FinishLevel", "Physics", "Defeat"}, "Ep008Level001")},
    {"Ep008Level001", "Ep008Level001-goal.txt", 45, "LevelEnd", 3,
     Won("Ep008Level001", {"FinishLevel", "Physics"}, "Ep008Level002")},
    {"Ep008Level002", "Ep008Level002-goal.txt", 45, "LevelEnd", 3,
     Won("Ep008Level002", {"FinishLevel", "Find", "Physics"}, "Ep008Level003")},
    {"Ep008Level003", "Ep008Level003-goal.txt", 45, "LevelEnd", 3,
     Won("Ep008Level003", {"FinishLevel", "Defeat", "Collect"}, "Ep008Level004")},
    {"Ep008Level004", "Ep008Level004-goal.txt", 45, "LevelEnd", 3,
     Won("Ep008Level004", {"FinishLevel", "Physics", "Dash"}, "Ep008Level005")},
    {"Ep008Level005", "Ep008Level005-goal.txt", 50, "LevelEnd", 3, Won("Ep008Level005", {"Custom", "Find"}, "Boss004")},
    // A walk-challenge level has no missions: the run ends at the goal with no stars.
    {"ChallengeEp001Level003", "ChallengeEp001Level003-goal.txt", 45, "LevelEnd", 0, {}},
    {"ChallengeEp003Level001", "ChallengeEp003Level001-goal.txt", 45, "LevelEnd", 0, {}},
    {"ChallengeEp007Level002", "ChallengeEp007Level002-goal.txt", 45, "LevelEnd", 0, {}},
};

std::string SceneName(const ::testing::TestParamInfo<DemoCase>& info) { return info.param.scene; }

class DemoRunTest : public apptest::LevelPlayTest, public ::testing::WithParamInterface<DemoCase> {};

TEST_P(DemoRunTest, TheDemoWinsItsLevelWithEveryStar) {
    const DemoCase& demo = GetParam();
    const nlohmann::json report = PlayLevel(demo.scene, TROMBLE_SOURCE_DIR "/content/demos/" + std::string(demo.demo),
                                            demo.seconds);
    ASSERT_FALSE(report.is_discarded());
    EXPECT_EQ(report["gameState"], demo.state);
    EXPECT_EQ(report["tryCount"], 1);
    EXPECT_EQ(report["errors"], 0);
    EXPECT_EQ(Stored(std::string("LevelData") + demo.scene + "StarCount"), demo.stars);
    for (const auto& [key, value] : demo.stored) EXPECT_EQ(Stored(key), value) << key;
}

/// Taps (no swipes) at random intervals of 0.2 s to 0.6 s from the end of the introduction on.
void WriteRandomTaps(const std::filesystem::path& file, unsigned seed, double seconds) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> interval(0.2, 0.6);
    std::ofstream out(file);
    for (double time = 3.0; time < seconds; time += interval(random))
        out << time << " down 0.50 0.40\n" << time + 0.034 << " up\n";
}

TEST_P(DemoRunTest, RandomTapsDoNotWinTheLevel) {
    const DemoCase& demo = GetParam();
    for (unsigned seed = 1; seed <= 5; ++seed) {
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            std::filesystem::remove_all(entry);  // a fresh player
        WriteRandomTaps(dir / "taps.txt", seed, 60.0);
        const nlohmann::json report = PlayLevel(demo.scene, (dir / "taps.txt").string(), 60);
        ASSERT_FALSE(report.is_discarded());
        // Taps also land on the revive offer's pay button: a run can end only as the game over
        // after its last revive, never as a completion.
        if (report["gameState"] == "LevelEnd") {
            EXPECT_EQ(report["tryCount"], 4) << "seed " << seed;
        }
        EXPECT_NE(Stored(std::string("LevelData") + demo.scene + "MissionFinishLevelCompleted"), 1) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedDemos, DemoRunTest, ::testing::ValuesIn(kDemos), SceneName);

// Race demos drive the player's car with the arrow keys; the car drives on its own, so random
// taps would finish a race too and are not a counter-test here.
const char* const kRaceDemos[] = {"Racing001", "Racing002", "Racing003"};

class RaceDemoRunTest : public apptest::LevelPlayTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RaceDemoRunTest, TheDemoWinsTheRaceAndKeepsItsBestResult) {
    const std::string scene = GetParam();
    const nlohmann::json report = PlayLevel(scene, TROMBLE_SOURCE_DIR "/content/demos/" + scene + "-goal.txt", 45);
    ASSERT_FALSE(report.is_discarded());
    EXPECT_EQ(report["gameState"], "LevelEnd");
    EXPECT_EQ(report["errors"], 0);
    const nlohmann::json& race = report["race"];
    EXPECT_EQ(race["finished"], true);
    EXPECT_EQ(race["rank"], 1) << "first place";
    EXPECT_EQ(race["laps"], race["lapsOfRace"].get<int>() + 1);
    EXPECT_GT(Stored("LevelData" + scene + "BestScore"), 0);
    EXPECT_GT(StoredFloat("LevelData" + scene + "BestTime"), 20.0f);
}

INSTANTIATE_TEST_SUITE_P(ShippedDemos, RaceDemoRunTest, ::testing::ValuesIn(kRaceDemos),
                         [](const auto& info) { return std::string(info.param); });

/// The input of `scene`'s shipped demo before `until` seconds: the figure walks the demo's way
/// and then stands where the demo had got to.
void WriteDemoUntil(const std::filesystem::path& file, const std::string& scene, double until) {
    std::ifstream demo(TROMBLE_SOURCE_DIR "/content/demos/" + scene + "-goal.txt");
    std::ofstream out(file);
    std::string line;
    while (std::getline(demo, line))
        if (!line.empty() && line[0] != '#' && std::stod(line) < until) out << line << "\n";
}

/// Plays `script` on `scene` headless for `seconds` with the info log; the report and the log.
std::pair<nlohmann::json, std::string> PlayWithLog(const std::filesystem::path& dir, const std::string& scene,
                                                   const std::filesystem::path& script, double seconds) {
    const apptest::RunResult run = apptest::RunTromble("--headless --scene " + scene + " --script " + script.string() +
                                                       " --seconds " + std::to_string(static_cast<int>(seconds)) +
                                                       " --data-dir " + dir.string() + " --report " +
                                                       (dir / "report.json").string() + " --log-level info");
    EXPECT_EQ(run.status, 0) << run.output;
    return {nlohmann::json::parse(std::ifstream(dir / "report.json"), nullptr, false), run.output};
}

/// A level whose enemy must kill a figure that stands still, and the death cause it kills with.
/// Without `walkUntil` the figure stands after the first press; with it, it first walks the
/// level's demo that long (far enough to wake a boss) and stands there.
struct StandStillCase {
    const char* scene;
    const char* cause;
    double walkUntil = 0.0;
};

std::ostream& operator<<(std::ostream& out, const StandStillCase& level) { return out << level.scene; }

const StandStillCase kStandStill[] = {
    {"Ep002Level003", "Hit"},            // the toaster's toasts
    {"Ep001Level005", "Hit"},            // the pot chaser
    {"Ep002Level004", "Hit"},            // the vacuum chaser
    {"Ep003Level003", "Hit"},            // the lawn mower chaser
    {"Ep003Level004", "Squished"},       // the toy drone's flower pots
    {"Ep003Level005", "Squished"},       // the toy drone again, before the hydrants
    {"Ep004Level001", "Hit", 10.0},      // the first tennis machine's balls, standing on its line
    {"Ep004Level003", "Hit"},            // the chainsaw chaser
    {"Ep004Level004", "Hit"},            // the leaf blower chaser
    {"Ep004Level005", "Drown", 12.0},    // the sprinkler's jet, standing in the hedge's gap
    {"Ep005Level002", "Squished"},       // the toy drone's dumbbells
    {"Ep005Level004", "Squished"},       // the toy drone's dumbbells again
    {"Ep005Level005", "Squished"},       // the toy drone, before the glass screen
    {"Ep006Level001", "Squished"},       // the toy drone's dumbbells in the weights room
    {"Ep006Level002", "Squished"},       // the toy drone's dumbbells in the changing room
    {"Ep006Level003", "Squished"},       // the toy drone, over the shield by the climbing wall
    {"Ep006Level004", "Hit"},            // the bicycle wheel chaser
    {"Ep006Level005", "Squished"},       // the toy drone in the hall with the stage
    {"Ep007Level003", "Hit"},            // the jackhammer chaser
    {"Ep007Level004", "Squished"},       // the dropper's flower pots
    {"Boss003", "Hit", 12.0},            // the kettlebell's medicine balls, on the track before the first pad
    {"Ep007Level005", "Squished", 8.0},  // the mixer's stream, in the open before the first pallet
    {"Boss001", "Cut"},                  // the grater's swipe across the drain channel
    {"Boss002", "Cut"},                  // the garden mouse's paw across the gap
    {"Boss004", "Hit", 10.0},            // the boss car, on the drive before the first bucket
    {"Ep008Level001", "Drown", 9.5},     // the hydrant's spray across the pavement
    {"Ep008Level003", "Hit"},            // the runaway wheel
    {"Ep008Level004", "Squished"},       // the dropper's flower pots over the side path
    // the mallet's strike across the back of the garage
    {"Ep008Level002", "Squished", 16.5},
};

class StandStillTest : public apptest::TempFolderTest, public ::testing::WithParamInterface<StandStillCase> {};

TEST_P(StandStillTest, AnEnemyKillsAFigureThatStandsStillWithinTwentySeconds) {
    const StandStillCase& level = GetParam();
    // One press once the introduction is over (or the demo's walk), then nothing for 20 s.
    constexpr double kPress = 5.0;
    double standFrom = kPress;
    if (level.walkUntil > 0.0) {
        WriteDemoUntil(dir / "press.txt", level.scene, level.walkUntil);
        standFrom = level.walkUntil;
    } else {
        std::ofstream(dir / "press.txt") << kPress << " down 0.50 0.40\n" << kPress + 0.034 << " up\n";
    }
    const auto [report, log] = PlayWithLog(dir, level.scene, dir / "press.txt", standFrom + 20.0);
    ASSERT_FALSE(report.is_discarded());
    EXPECT_EQ(report["gameState"], "WaitingForRevive");
    EXPECT_NE(log.find(std::string("The figure dies: ") + level.cause), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(EnemyLevels, StandStillTest, ::testing::ValuesIn(kStandStill),
                         [](const ::testing::TestParamInfo<StandStillCase>& info) { return info.param.scene; });

/// A figure that walks the mixer level's demo to where it shelters behind a pallet of cement
/// sacks, and stays there through three sprays.
class MixerCoverTest : public apptest::TempFolderTest, public ::testing::WithParamInterface<double> {};

TEST_P(MixerCoverTest, AFigureInAPalletsShadowOutlastsThreeSprays) {
    const double shelterAt = GetParam();
    WriteDemoUntil(dir / "walk.txt", "Ep007Level005", shelterAt);
    const auto [report, log] = PlayWithLog(dir, "Ep007Level005", dir / "walk.txt", shelterAt + 32.0);
    ASSERT_FALSE(report.is_discarded());
    EXPECT_EQ(report["gameState"], "Ingame");
    EXPECT_EQ(log.find("The figure dies"), std::string::npos) << log;
}

// The demo's moments behind the first, second and third pallet.
INSTANTIATE_TEST_SUITE_P(Pallets, MixerCoverTest, ::testing::Values(12.0, 20.0, 30.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return "Pallet" + std::to_string(info.index + 1);
                         });

}  // namespace
