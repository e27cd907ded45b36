// Runs the real executable headless and checks what a player's data folder holds afterwards.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "AppTestSupport.h"
#include "engine/store/KeyValueStore.h"

namespace fs = std::filesystem;

namespace {

using apptest::RunResult;
using apptest::RunTromble;

// Starts the real executable on a temporary data folder and checks exit status, log, report and
// saved keys. Most tests alternate between Play, which runs the game to its end, and WithStore,
// which reads or edits the saved values before the next run, so the order of these steps is the
// scenario being tested. BackgroundGame covers what a finished run cannot show: ending by a
// signal, and a second game on a folder that is in use.
class RunTest : public apptest::TempFolderTest {
protected:
    RunResult Play(const std::string& extra = "") {
        return RunTromble("--headless --seconds 3 --data-dir " + dir.string() + " --report " +
                          (dir / "report.json").string() + " " + extra);
    }
    nlohmann::json Report() { return nlohmann::json::parse(std::ifstream(dir / "report.json")); }
    // Reads the store the way the game does, after the game has exited.
    template <class F>
    auto WithStore(F&& f) {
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
    // Both scenes must be logged, and Init must come first: the positions in the output stand for
    // the order in time.
    EXPECT_LT(init, menu);
    const nlohmann::json report = Report();
    EXPECT_EQ(report["scene"], "MainMenu");
    EXPECT_EQ(report["errors"], 0);
    // Three seconds make 180 frames, so a headless run steps 60 frames for each second asked for.
    EXPECT_EQ(report["frames"], 180);
    // The default of -1 tells a missing key from a flag that was saved as 0.
    EXPECT_EQ(WithStore([](engine::KeyValueStore& s) { return s.GetInt("IsNewVersion3", -1); }), 0);
}

// Three stages on one folder: a plain second run keeps the coins, a run with the flag set to 1
// removes them, and the run after that keeps the new coins, which shows that the wipe also cleared
// the flag.
TEST_F(RunTest, LaterRunsKeepProgressUntilTheVersionFlagAsksForAWipe) {
    ASSERT_EQ(Play().status, 0);
    WithStore([](engine::KeyValueStore& s) {
        s.SetInt("CoinAmount", 1234);
        return 0;
    });
    ASSERT_EQ(Play().status, 0);
    EXPECT_EQ(WithStore([](engine::KeyValueStore& s) { return s.GetInt("CoinAmount", -1); }), 1234);

    WithStore([](engine::KeyValueStore& s) {
        s.SetInt("IsNewVersion3", 1);
        return 0;
    });
    ASSERT_EQ(Play().status, 0);
    // HasKey is asked instead of a value, since the key itself must be gone after the wipe.
    EXPECT_FALSE(WithStore([](engine::KeyValueStore& s) { return s.HasKey("CoinAmount"); }));
    WithStore([](engine::KeyValueStore& s) {
        s.SetInt("CoinAmount", 7);
        return 0;
    });
    ASSERT_EQ(Play().status, 0);
    EXPECT_EQ(WithStore([](engine::KeyValueStore& s) { return s.GetInt("CoinAmount", -1); }), 7);
}

TEST_F(RunTest, DamagedStoreIsMovedAsideAndTheGameStillStarts) {
    // Written before the first run, so the game meets a prefs.db that it cannot open as a
    // database.
    std::ofstream(dir / "prefs.db") << "this is not a database, just garbage bytes \x01\x02\x03";
    const RunResult run = Play();
    ASSERT_EQ(run.status, 0) << run.output;
    bool movedAside = false;
    for (const auto& entry : fs::directory_iterator(dir))
        movedAside |= entry.path().filename().string().starts_with("prefs.db.damaged-");
    EXPECT_TRUE(movedAside);
    // A flag that reads 0 shows that a new, working store was made in place of the damaged one.
    EXPECT_EQ(WithStore([](engine::KeyValueStore& s) { return s.GetInt("IsNewVersion3", -1); }), 0);
}

TEST_F(RunTest, BadOptionsAndScriptsStopBeforeTheRun) {
    struct Case {
        std::string arguments;
        std::string message;
    };
    std::ofstream(dir / "bad.script") << "0.5 tap 0.5 0.5\n1.0 jump\n";
    std::ofstream(dir / "empty.script") << "# nothing to play\n";
    const Case cases[] = {
        {"--frames many", "--frames needs a positive whole number"},
        {"--frames 0", "--frames needs a positive whole number"},
        {"--seconds nan", "--seconds needs a positive number"},
        {"--seconds inf", "--seconds needs a positive number"},
        {"--seconds -1", "--seconds needs a positive number"},
        {"--seconds 1e300", "--seconds needs a positive number"},
        {"--data-dir ''", "--data-dir needs a folder"},
        {"--headless --screenshot " + (dir / "x.png").string(), "headless runs draw nothing"},
        {"--headless --script " + (dir / "empty.script").string(), "the script is empty"},
        {"\"$(printf -- '--bog\\033[2Jus')\"", "unknown option '--bog\\x1B[2Jus'"},
        {"--bogus", "unknown option '--bogus'"},
        {"--log-level loud", "--log-level must be"},
        {"--quality ultra", "--quality must be full or light"},
        {"--headless --script " + (dir / "bad.script").string(), "line 2"},
        {"--headless --frames 1 --scene NoSuchScene --data-dir " + dir.string(), "NoSuchScene"},
    };
    // Cases without a data folder of their own would use the default one, which another run may
    // hold: point the default at this test's folder.
    const std::string ownDefaultFolder = "XDG_DATA_HOME=" + (dir / "xdg").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const RunResult run = RunTromble(c.arguments, ownDefaultFolder);
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        // Checked for each case, though only the printf case puts an escape byte into its
        // arguments.
        EXPECT_EQ(run.output.find('\x1b'), std::string::npos) << "control bytes echoed";
    }
    EXPECT_EQ(RunTromble("--help", ownDefaultFolder).status, 0);
}

TEST_F(RunTest, UnreadableVersionFlagWipesNothing) {
    ASSERT_EQ(Play().status, 0);
    WithStore([](engine::KeyValueStore& s) {
        s.SetInt("CoinAmount", 1234);
        return 0;
    });
    // The sqlite3 command-line tool writes text where a number belongs, which SetInt could not do.
    // The test needs that tool on the machine.
    const std::string update = "sqlite3 '" + (dir / "prefs.db").string() +
                               "' \"update prefs set value='zero' where key='IsNewVersion3'\"";
    ASSERT_EQ(std::system(update.c_str()), 0);
    // Read before the next run, so that the check further down shows the key was there to be lost.
    const int keysBefore = WithStore(
        [](engine::KeyValueStore& s) { return s.HasKey("HasLaunchedGameBefore") ? 1 : 0; });
    const RunResult run = Play();
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("saved progress wiped"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("'IsNewVersion3' has a value that is not a valid int"), std::string::npos) << run.output;
    EXPECT_EQ(WithStore([](engine::KeyValueStore& s) { return s.GetInt("CoinAmount", -1); }), 1234);
    EXPECT_EQ(keysBefore, 1);
    EXPECT_EQ(WithStore([](engine::KeyValueStore& s) { return s.GetInt("HasLaunchedGameBefore", -1); }), 1);
    // The unreadable flag has been replaced by a valid 0, while the coins and the first-launch key
    // stayed as they were.
    EXPECT_EQ(WithStore([](engine::KeyValueStore& s) { return s.GetInt("IsNewVersion3", -1); }), 0);
}

TEST_F(RunTest, FirstStartOnAnEmptyFolderDoesNotClaimAWipe) {
    const RunResult run = Play();
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("wiped"), std::string::npos) << run.output;
    // An empty folder has no progress to lose, so the log must call this a first start.
    EXPECT_NE(run.output.find("First start"), std::string::npos) << run.output;
}

/// The game started in the background on the test's folder, for a long headless run.
class BackgroundGame {
public:
    BackgroundGame(const fs::path& dir, const fs::path& report) {
        // The child gets 0 and becomes the game; the parent gets the child's process id and goes
        // on to the waiting loop.
        m_pid = fork();
        if (m_pid == 0) {
            const std::string dataDir = dir.string();
            const std::string reportFile = report.string();
            freopen("/dev/null", "w", stdout);
            freopen("/dev/null", "w", stderr);
            execl(TROMBLE_BUILD_DIR "/tromble", "tromble", "--headless", "--frames", "100000000", "--data-dir",
                  dataDir.c_str(), "--report", reportFile.c_str(), static_cast<char*>(nullptr));
            // execl returns only when it fails. _exit then ends the child at once, without running
            // the test program's exit handlers or flushing its copied output buffers; 127 is the
            // shell's usual status for a command that could not be run.
            _exit(127);
        }
        // Running once the store holds the first-start keys.
        for (int i = 0; i < 200 && !fs::exists(dir / "prefs.db"); ++i) usleep(20000);
        // The loop before this waits at most 200 x 20 ms = 4 s for prefs.db to appear; the extra
        // 0.3 s lets the game get past creating the file.
        usleep(300000);
    }
    /// Sends `signal` and returns the exit status (-1 when it did not exit normally).
    int Stop(int signal) {
        kill(m_pid, signal);
        int status = 0;
        waitpid(m_pid, &status, 0);
        // Forgets the process once it has been waited for, so the destructor does not send a
        // signal to an id that may by then belong to another process.
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Ends the game when a test leaves early, for example on a failed ASSERT, so that no process
    // keeps running on the folder.
    ~BackgroundGame() {
        if (m_pid > 0) Stop(SIGKILL);
    }

private:
    pid_t m_pid = -1;
};

TEST_F(RunTest, TerminationEndsAHeadlessRunCleanlyWithItsReport) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        // Both signals use the same folder; without this, the report of the SIGTERM pass could
        // satisfy the checks of the SIGINT pass.
        fs::remove(dir / "report.json");
        BackgroundGame game(dir, dir / "report.json");
        // Status 0 means that the game handled the signal and exited by itself; a process killed
        // by the signal would give -1.
        EXPECT_EQ(game.Stop(signal), 0);
        ASSERT_TRUE(fs::exists(dir / "report.json"));
        // A whole report, even when a slow (sanitized) build was still loading its first scene.
        EXPECT_TRUE(Report().contains("frames"));
        EXPECT_EQ(Report()["errors"], 0);
    }
}

TEST_F(RunTest, ASecondGameOnTheSameFolderIsRefused) {
    // Has to be started first and stay alive while the second game tries the folder; its report
    // has a name of its own.
    BackgroundGame first(dir, dir / "first.json");
    const RunResult second = RunTromble("--headless --frames 1 --data-dir " + dir.string());
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.output.find("another game is running on the data folder"), std::string::npos) << second.output;
    // The refused game must not have disturbed the first one, which still ends normally.
    EXPECT_EQ(first.Stop(SIGTERM), 0);
}

}  // namespace
