// Scripts played through the real executable: a demo watched in a window (SDL's offscreen
// driver) takes the same fixed frames as headless and ends the same, and the debug shortcut
// keys act only in a development run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "AppTestSupport.h"
#include "engine/store/KeyValueStore.h"

namespace fs = std::filesystem;

namespace {

// Each test runs the built program through Play, giving every run its own folder under the
// temporary one, and then judges it by the JSON report and the key-value store left in that
// folder. Play has to come before Stored or RanHeadless, which read what a run left behind. The
// result kept in `run` is that of the latest Play only, so the order of runs decides which output
// RanHeadless searches.
class ScriptedRunTest : public apptest::TempFolderTest {
protected:
    /// Plays `script` on the first level for `seconds` with `extra` options; returns the report.
    nlohmann::json Play(const std::string& script, int seconds, const std::string& extra, const std::string& name) {
        const fs::path data = dir / name;
        fs::create_directories(data);
        run = apptest::RunTromble("--scene Ep001Level001 --script " + script + " --seconds " + std::to_string(seconds) +
                                  " --data-dir " + data.string() + " --report " + (data / "report.json").string() +
                                  " --log-level error " + extra);
        EXPECT_EQ(run.status, 0) << run.output;
        // With exceptions turned off, a missing or malformed report comes back as a discarded
        // value instead of throwing. Callers test is_discarded() before they index into it.
        return nlohmann::json::parse(std::ifstream(data / "report.json"), nullptr, false);
    }
    int Stored(const std::string& name, const std::string& key) {
        engine::KeyValueStore store;
        store.Open(dir / name);
        // The fallback of -1 marks a key that was never stored, which tells it apart from a stored
        // 0.
        return store.GetInt(key, -1);
    }
    bool RanHeadless() const { return run.output.find("No window could be opened") != std::string::npos; }

    apptest::RunResult run;
};

TEST_F(ScriptedRunTest, TheGoalDemoWatchedInAWindowEndsAsItDoesHeadless) {
    const std::string demo = TROMBLE_SOURCE_DIR "/content/demos/Ep001Level001-goal.txt";
    const nlohmann::json headless = Play(demo, 32, "--headless", "headless");
    // The windowed run goes second because RanHeadless looks at the latest output, and the
    // headless one has no window to ask about.
    const nlohmann::json window = Play(demo, 32, "", "window");
    if (RanHeadless()) GTEST_SKIP() << "no window on this machine: " << run.output;
    ASSERT_FALSE(headless.is_discarded());
    ASSERT_FALSE(window.is_discarded());
    EXPECT_EQ(window["render"]["device"], "opengl") << "the window really drew";
    EXPECT_EQ(headless["gameState"], "LevelEnd");
    EXPECT_EQ(window["gameState"], "LevelEnd");
    EXPECT_EQ(window["frames"], headless["frames"]) << "fixed 1/60 s frames: 32 s are 1920 frames in both";
    EXPECT_EQ(window["player"]["position"], headless["player"]["position"]);
    EXPECT_EQ(Stored("window", "LevelDataEp001Level001StarCount"), 3);
}

TEST_F(ScriptedRunTest, PressingCCompletesTheLevelOnlyInADevelopmentRun) {
    const fs::path script = dir / "keys.txt";
    // The temporary stream is destroyed at the end of this statement, so the script is flushed and
    // closed before the program opens it.
    std::ofstream(script) << "8.0 key C\n8.5 key V\n";
    // Ten seconds leave 1.5 s after the last key at 8.5 s for its effect to reach the store.
    const nlohmann::json developer = Play(script.string(), 10, "--headless --dev", "dev");
    const nlohmann::json player = Play(script.string(), 10, "--headless", "player");
    ASSERT_FALSE(developer.is_discarded());
    ASSERT_FALSE(player.is_discarded());

    EXPECT_EQ(developer["gameState"], "LevelEnd");
    EXPECT_EQ(Stored("dev", "LevelDataEp001Level002Locked"), 0) << "completing unlocked the next level";
    EXPECT_EQ(Stored("dev", "LevelDataEp001Level005Locked"), 0) << "V unlocked the first five";

    EXPECT_NE(player["gameState"], "LevelEnd");
    EXPECT_EQ(Stored("player", "LevelDataEp001Level002Locked"), -1) << "no key touched the store";
    EXPECT_EQ(Stored("player", "LevelDataEp001Level005Locked"), -1);
    EXPECT_EQ(Stored("player", "LevelDataEp001Level001MissionFinishLevelCompleted"), -1);
}

}  // namespace
