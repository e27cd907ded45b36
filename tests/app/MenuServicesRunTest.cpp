// The menu's services played by the real executable: the reward spinner paid and its timer
// kept across runs, and the cross-promotion feed fetched only when an address is given.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "../game/crosspromotion/LocalHttpServer.h"
#include "AppTestSupport.h"
#include "engine/store/KeyValueStore.h"

namespace {

using apptest::RunResult;
using apptest::RunTromble;

// Starts the game headless for a few seconds at a time on one temporary data folder and checks the
// log, the report and the store it leaves. The store outlives each run, so a test can play, read
// or change a saved value through WithStore, and play again to see the effect. Taps and swipes
// come from script files written by Script, and the feed is served by a local server inside the
// test.
class MenuServicesRunTest : public apptest::TempFolderTest {
protected:
    RunResult Play(float seconds, const std::string& extra = "") {
        return RunTromble("--headless --seconds " + std::to_string(seconds) + " --data-dir " + dir.string() +
                          " --report " + (dir / "report.json").string() + " " + extra);
    }
    nlohmann::json Report() { return nlohmann::json::parse(std::ifstream(dir / "report.json")); }
    std::string Script(const std::string& lines) {
        const auto path = dir / "script.txt";
        std::ofstream(path) << lines;
        return path.string();
    }
    // The store is a local that is destroyed on return, so it is held open only between two runs
    // and not during one; the result of f is returned by value.
    template <class F>
    auto WithStore(F&& f) {
        engine::KeyValueStore store;
        store.Open(dir);
        return f(store);
    }
};

// Taps the menu's spinner button, swipes right across the wheel, and collects after the spin.
constexpr const char* kSpinAndCollect =
    "1.0 tap 0.50 0.156\n"
    "3.0 down 0.30 0.50\n"
    "3.05 swipe 0.4 0 0.15\n"
    "14.0 tap 0.736 0.086\n";

TEST_F(MenuServicesRunTest, SpinnerPaysItsPrizeAndTheNextRunWaitsForTheTimer) {
    ASSERT_EQ(Play(1).status, 0);
    // The run lasts one second, so 5 s of tolerance covers what has ticked off 4 x 3600 = 14400 s.
    // A missing key reads as -1 and fails.
    EXPECT_NEAR(WithStore([](engine::KeyValueStore& s) { return s.GetFloat("SpinnerTimeLeft", -1.0f); }), 14400.0f,
                5.0f)
        << "a fresh install waits four hours";
    // Four hours later.
    WithStore([](engine::KeyValueStore& s) {
        s.SetFloat("SpinnerTimeLeft", 0.0f);
        return 0;
    });
    // The collecting tap comes at 14 s, so a run of 16 s leaves two seconds for the prize to be
    // paid and saved.
    const RunResult spin = Play(16, "--script " + Script(kSpinAndCollect));
    ASSERT_EQ(spin.status, 0) << spin.output;
    EXPECT_NE(spin.output.find("Spinner prize collected"), std::string::npos) << spin.output;
    EXPECT_GT(WithStore([](engine::KeyValueStore& s) { return s.GetInt("CoinAmount", -1); }), 200);
    const float left = WithStore([](engine::KeyValueStore& s) { return s.GetFloat("SpinnerTimeLeft", -1.0f); });
    // The timer was set to 0 before this run, so a value just under 14400 shows that the spin
    // started a new wait and that it is already counting down.
    EXPECT_GT(left, 14000.0f);
    EXPECT_LT(left, 14400.0f);

    const RunResult again = Play(5, "--log-level debug --script " + Script("1.0 tap 0.50 0.156\n"));
    ASSERT_EQ(again.status, 0) << again.output;
    // Finding this state line proves that the spinner's states are logged at all, which gives the
    // missing line checked next its meaning.
    EXPECT_NE(again.output.find("Spinner state: Initial"), std::string::npos) << again.output;
    EXPECT_EQ(again.output.find("Spinner state: WaitingForPrizeSpin"), std::string::npos) << "no free spin yet";
}

TEST_F(MenuServicesRunTest, NoFeedAddressMakesNoNetworkRequest) {
    const RunResult run = Play(3);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Report()["network"]["requests"], 0);
}

TEST_F(MenuServicesRunTest, FeedAddressLoadsTheFeedFromTheServer) {
    tromble::testing::LocalHttpServer server;
    server.Route("/crosspromotion/crosspromo.json",
                 {200, R"({"ItemData": [{"ID": "other", "Type": "game", "Priority": "1", "Title": "Other"}]})"});
    const RunResult run = Play(3, "--feed-url " + server.Base());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Cross promotion feed loaded: 1 items"), std::string::npos) << run.output;
    EXPECT_EQ(Report()["network"]["requests"], 1);
    // Counted at both ends: the game's own report and the server must agree on a single request.
    EXPECT_EQ(server.Requests(), 1);

    const RunResult refused = RunTromble("--headless --frames 1 --feed-url file:///etc/passwd");
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.output.find("--feed-url needs an http:// or https:// address"), std::string::npos);
}

}  // namespace
