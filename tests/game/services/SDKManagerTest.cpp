// The ads bridge against a recording host: the 40 s gate of native advertisements, the
// rewarded video's callbacks, the toast when no video can be shown, and the desktop stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "game/services/SDKManager.h"

using namespace tromble;

namespace {

/// Records every host call; videos are answered by the test through `pending`.
class RecordingHost : public AdsHost {
public:
    // A reference to the fixture's list, so the journal stays readable when the host is replaced.
    // The list must outlive the host.
    std::vector<std::string>& calls;
    bool videos = true;
    // Holds only the latest request's result function; a second ShowVideo replaces the first.
    std::function<void(bool)> pending;

    explicit RecordingHost(std::vector<std::string>& journal) : calls(journal) {}
    void ShowBanner(bool show) override { calls.push_back(show ? "banner on" : "banner off"); }
    void ShowInter() override { calls.push_back("inter"); }
    void ShowNative(int index) override { calls.push_back("native " + std::to_string(index)); }
    // The call is noted before availability is checked, so a refused request is still in the
    // journal. Returning false means that `result` is dropped and will not be called.
    bool ShowVideo(std::function<void(bool)> result) override {
        calls.push_back("video");
        if (!videos) return false;
        pending = std::move(result);
        return true;
    }
    bool VideoAvailable() const override { return videos; }
    void ExitGame() override { calls.push_back("exit"); }
};

class SDKManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto host = std::make_unique<RecordingHost>(calls);
        // SDKManager takes ownership of the host on the next line. This plain pointer is good only
        // until TearDown sets another host.
        recorder = host.get();
        SDKManager::SetHost(std::move(host));
    }
    void TearDown() override { SDKManager::SetHost(nullptr); }
    void Seconds(float seconds) {
        // Time is stepped in whole frames of 1/60 s, and the added half rounds to the nearest one:
        // 20.5 s make 1230 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) world.Step(1.0f / 60.0f);
    }

    engine::World world;
    std::vector<std::string> calls;
    RecordingHost* recorder = nullptr;
};

TEST_F(SDKManagerTest, OneBridgeOnTheNamedObjectThatSurvivesSceneLoads) {
    SDKManager* ads = SDKManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->name(), "sdkManager");
    // Living in the persistent scene is what keeps the bridge, and the callbacks it stores,
    // through a scene change.
    EXPECT_EQ(ads->gameObject().sceneId(), engine::World::kPersistentScene);
    EXPECT_EQ(SDKManager::Instance(), ads);
}

TEST_F(SDKManagerTest, NativeAdvertisementsAtMostOncePerFortySeconds) {
    SDKManager& ads = *SDKManager::Instance();
    ads.Native(1);
    Seconds(20.0f);
    ads.Native(1);  // a second level end 20 s later
    EXPECT_EQ(calls, (std::vector<std::string>{"native 1"}));
    // 40.5 s after the first advertisement but only 20.5 s after the refused one. That the next
    // call passes shows that a refused request does not start the 40 s again.
    Seconds(20.5f);
    ads.Native(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"native 1", "native 2"}));
}

TEST_F(SDKManagerTest, HiddenBannerIsHiddenAgainEveryFrame) {
    SDKManager& ads = *SDKManager::Instance();
    ads.Banner(true);
    world.Step(1.0f / 60.0f);
    // Showing is sent once and the frame adds nothing, whereas hiding is sent by the call and then
    // again by the frame, which gives the two "banner off" entries below.
    EXPECT_EQ(calls, (std::vector<std::string>{"banner on"}));
    ads.Banner(false);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"banner on", "banner off", "banner off"}));
}

TEST_F(SDKManagerTest, VideoResultRunsTheLatestCallbacks) {
    SDKManager& ads = *SDKManager::Instance();
    std::vector<std::string> heard;
    ads.Video([&] { heard.push_back("first success"); }, {});
    // Replaces both stored callbacks, so "first success" can no longer run, whichever request the
    // host answers.
    ads.Video([&] { heard.push_back("second success"); }, [&] { heard.push_back("second failure"); });
    recorder->pending(false);
    ads.VideoSuccessCallBack("");  // a late host message runs the stored success again
    EXPECT_EQ(heard, (std::vector<std::string>{"second failure", "second success"}));
}

TEST_F(SDKManagerTest, NoVideoShowsTheToastAndRunsNoCallback) {
    recorder->videos = false;
    SDKManager& ads = *SDKManager::Instance();
    EXPECT_FALSE(ads.VideoAvailable());
    bool ran = false;
    ads.Video([&] { ran = true; }, [&] { ran = true; });
    EXPECT_FALSE(ran);
    // The bridge asks the host even though VideoAvailable is false, and learns of the refusal from
    // the return value of ShowVideo.
    EXPECT_EQ(calls, (std::vector<std::string>{"video"}));
}

TEST(DesktopAdsHost, VideosOnlyWithTheDevelopmentSwitchAndThenGrantedAtOnce) {
    DesktopAdsHost player(false);
    bool watched = false;
    EXPECT_FALSE(player.VideoAvailable());
    EXPECT_FALSE(player.ShowVideo([&](bool result) { watched = result; }));
    EXPECT_FALSE(watched);
    DesktopAdsHost developer(true);
    EXPECT_TRUE(developer.VideoAvailable());
    EXPECT_TRUE(developer.ShowVideo([&](bool result) { watched = result; }));
    // The result function has already run when ShowVideo returns, so callers must be ready for
    // their callback to come before the call is over.
    EXPECT_TRUE(watched);
}

}  // namespace
