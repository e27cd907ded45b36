// Runs the real executable headless and checks what a player's data folder holds afterwards.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "AppTestSupport.h"
#include "engine/store/KeyValueStore.h"

namespace fs = std::filesystem;

namespace {

using apptest::RunResult;
using apptest::RunTromble;

class RunTest : public apptest::TempFolderTest {
protected:
    RunResult Play(const std::string& extra = "") {
        return RunTromble("--headless --seconds 3 --data-dir " + dir.string() + " --report " + (dir / "report.json").string() +
                          " " + extra);
    }
    nlohmann::json Report() { return nlohmann::json::parse(std::ifstream(dir / "report.json")); }
    // Reads the store the way the game does, after the game has exited.
    template <class F> auto WithStore(F&& f) {
        engine::KeyValueStore store;
        store.Open(dir);
        return f(store);
    }
};

TEST_F(RunTest, StartsInInitAndMovesToTheMenu) {
    const RunResult run = Play();
    ASSERT_EQ(run.status, 0) << run.output;
    const auto init = run.output.find("Scene loaded: Init");
    const auto menu = run.output.find("Scene loaded: MainMenu");
    ASSERT_NE(init, std::string::npos) << run.output;
    ASSERT_NE(menu, std::string::npos) << run.output;
    EXPECT_LT(init, menu);
    const nlohmann::json report = Report();
    EXPECT_EQ(report["scene"], "MainMenu");
    EXPECT_EQ(report["errors"], 0);
    EXPECT_EQ(report["frames"], 180);
    EXPECT_EQ(WithStore([](engine::KeyValueStore& s) { return s.GetInt("IsNewVersion3", -1); }), 0);
}

TEST_F(RunTest, LaterRunsKeepProgressUntilTheVersionFlagAsksForAWipe) {
    ASSERT_EQ(Play().status, 0);
    WithStore([](engine::KeyValueStore& s) { s.SetInt("CoinAmount", 1234); return 0; });
    ASSERT_EQ(Play().status, 0);
    EXPECT_EQ(WithStore([](engine::KeyValueStore& s) { return s.GetInt("CoinAmount", -1); }), 1234);

    WithStore([](engine::KeyValueStore& s) { s.SetInt("IsNewVersion3", 1); return 0; });
    ASSERT_EQ(Play().status, 0);
    EXPECT_FALSE(WithStore([](engine::KeyValueStore& s) { return s.HasKey("CoinAmount"); }));
    WithStore([](engine::KeyValueStore& s) { s.SetInt("CoinAmount", 7); return 0; });
    ASSERT_EQ(Play().status, 0);
    EXPECT_EQ(WithStore([](engine::KeyValueStore& s) { return s.GetInt("CoinAmount", -1); }), 7);
}

TEST_F(RunTest, DamagedStoreIsMovedAsideAndTheGameStillStarts) {
    std::ofstream(dir / "prefs.db") << "this is not a database, just garbage bytes \x01\x02\x03";
    const RunResult run = Play();
    ASSERT_EQ(run.status, 0) << run.output;
    bool movedAside = false;
    for (const auto& entry : fs::directory_iterator(dir))
        movedAside |= entry.path().filename().string().starts_with("prefs.db.damaged-");
    EXPECT_TRUE(movedAside);
    EXPECT_EQ(WithStore([](engine::KeyValueStore& s) { return s.GetInt("IsNewVersion3", -1); }), 0);
}

TEST_F(RunTest, BadOptionsAndScriptsStopBeforeTheRun) {
    struct Case {
        std::string arguments;
        std::string message;
    };
    std::ofstream(dir / "bad.script") << "0.5 tap 0.5 0.5\n1.0 jump\n";
    const Case cases[] = {
        {"--frames many", "--frames needs a whole number"},
        {"--bogus", "unknown option '--bogus'"},
        {"--log-level loud", "--log-level must be"},
        {"--headless --script " + (dir / "bad.script").string(), "line 2"},
        {"--headless --frames 1 --scene NoSuchScene --data-dir " + dir.string(), "NoSuchScene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const RunResult run = RunTromble(c.arguments);
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
    EXPECT_EQ(RunTromble("--help").status, 0);
}

}  // namespace
