// The cross-promotion feed served by a local HTTP server on 127.0.0.1: loading with pictures,
// a malformed feed, a feed server that never answers, a picture that does not decode, the
// weighted pick, the link buttons' addresses, and no request at all without a feed address.
#include <gtest/gtest.h>

#include <string>

#include "LocalHttpServer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/Bitmap.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/crosspromotion/CrossPromotion.h"

using namespace Quillfen::CrossPromotion;
using tromble::testing::LocalHttpServer;

namespace {

std::string PngBytes(int side) {
    engine::Bitmap picture(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) picture.SetPixel(x, y, engine::Color(1.0f, 0.5f, 0.2f, 1.0f));
    const auto bytes = picture.EncodePng();
    return std::string(bytes.begin(), bytes.end());
}

// Pastes its arguments into JSON text unescaped, so an id or address must not hold a quote or a
// backslash. `extra` lands after the Buttons array and must begin with a comma when it is not
// empty. The third button has a type GetLinkData does not know, for the fallback case.
std::string Item(const std::string& id, const std::string& type, const std::string& priority, const std::string& image,
                 const std::string& extra = "") {
    // The parenthesis before each closing quote ends the raw string and is no part of the JSON:
    // the id "other" gives a video address ending in /other.
    return R"({"ID": ")" + id + R"(", "Type": ")" + type + R"(", "Priority": ")" + priority + R"(", "Title": ")" + id +
           R"( title", "Description": "d", "ImagePath": ")" + image +
           R"(", "ShowOnAndroid": "True", "URLDownloadIOS": "https://store.example/ios/)" + id +
           R"(", "URLDownloadAndroid": "https://store.example/android/)" + id +
           R"(", "URLYoutube": "https://video.example/)" + id +
           R"(", "Buttons": [{"Type": "download"}, {"Type": "youtube"}, {"Type": "fax"}])" + extra + "}";
}

// The promotion keeps its settings and its feed in statics, so the fixture resets them before and
// after each test. A loading test sets a body with Feed, creates the component with Start and
// drives the world with RunFor.
class CrossPromotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        CrossPromotion::ResetForTests();
        CrossPromotion::FeedBaseUrl.clear();
        world.GetSystem<engine::RenderSystem>().SetDevice(&device);
        server.Route("/img/a.png", {200, PngBytes(8)});
        server.Route("/img/broken.png", {200, "this is not a picture"});
    }
    void TearDown() override {
        // Members are destroyed in reverse order of declaration, so the world outlives the device
        // and its render system must let go of the pointer here.
        world.GetSystem<engine::RenderSystem>().SetDevice(nullptr);
        CrossPromotion::ResetForTests();
    }
    void Feed(const std::string& body) { server.Route("/crosspromotion/crosspromo.json", {200, body}); }
    std::string Image(const std::string& name) const { return server.Base() + "/img/" + name; }
    // An empty `base` stands for the local server, so this helper cannot start a promotion without
    // an address. The fields are set after AddComponent but before any world step, which relies on
    // the component reading them no earlier than its first frame.
    CrossPromotion& Start(float timeOut = 10.0f, const std::string& base = "") {
        auto* promotion = world.CreateGameObject("CrossPromotion")->AddComponent<CrossPromotion>();
        promotion->m_feedUrl = base.empty() ? server.Base() : base;
        promotion->m_timeOutTime = timeOut;
        return *promotion;
    }
    /// Runs frames of 1/60 s until the loader has ended or `seconds` of real waiting have passed.
    void RunFor(float seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        // The loop below ends at once if nothing is loading, so one frame runs first to let the
        // component begin.
        world.Step(1.0f / 60.0f);
        while (std::chrono::steady_clock::now() < until && CrossPromotion::Instance() &&
               CrossPromotion::Instance()->Loading()) {
            world.Step(1.0f / 60.0f);
            // Gives the server thread real time to answer before the time-out, which counts game
            // time: ten seconds are 600 frames, and at 2 ms or more each they last at least 1.2 s.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    engine::World world;
    engine::NullRenderDevice device;
    LocalHttpServer server;
};

TEST_F(CrossPromotionTest, LoadsTheFeedWithItsPicturesAndAppliesTheOwnEntry) {
    Feed(
        R"({"URLFacebook": "https://social.example/f", "URLTwitter": "https://social.example/t", "ItemData": [)" +
        Item("tromble", "game", "1", Image("a.png"),
             R"(, "AdInterval": "7", "SquareEnabled": "true", "SquareInterval": "9", "InterstitialEnabled": "false")") +
        ", " + Item("other", "game", "3", Image("a.png")) + ", " + Item("broken", "game", "2", Image("broken.png")) +
        ", " + Item("nopic", "app", "2", "file:///etc/passwd") + "]}");
    engine::ScopedLogCapture log;
    Start();
    RunFor(5.0f);
    ASSERT_TRUE(CrossPromotion::IsInitialized()) << server.Requests() << " requests";
    const auto& items = CrossPromotion::Feed->ItemData;
    // The own entry stays in the list, so the other three sit at indices 1 to 3; a shorter list
    // stops the test before they are read.
    ASSERT_EQ(items.size(), 4u);
    ASSERT_NE(items[1].Sprite, nullptr);
    EXPECT_EQ(items[1].Sprite->textureSize, engine::IVec2(8, 8));
    EXPECT_EQ(items[2].Sprite, nullptr) << "a picture that fails to decode leaves the item without one";
    EXPECT_TRUE(log.Contains("Cross promotion picture of 'broken title' could not be decoded"));
    EXPECT_EQ(items[3].Sprite, nullptr);
    EXPECT_TRUE(log.Contains("Cross promotion item 'nopic title' has no http or https picture address"));
    EXPECT_EQ(server.Requests(), 3) << "the feed and two pictures: neither the own entry nor a file address is fetched";
    EXPECT_EQ(CrossPromotion::AdInterval, 7);
    EXPECT_EQ(CrossPromotion::SquareInterval, 9);
    EXPECT_TRUE(CrossPromotion::SquareEnabled);
    EXPECT_FALSE(CrossPromotion::InterstitialEnabled);

    const auto download = CrossPromotion::GetLinkData(items[1].Buttons[0], items[1]);
    const auto video = CrossPromotion::GetLinkData(items[1].Buttons[1], items[1]);
    const auto unknown = CrossPromotion::GetLinkData(items[1].Buttons[2], items[1]);
    EXPECT_EQ(download.first, "Download");
    EXPECT_EQ(download.second, CrossPromotion::kDefaultUrl) << "the desktop has no store of its own";
    EXPECT_EQ(video, (std::pair<std::string, std::string>{"Watch Video", "https://video.example/other"}));
    EXPECT_EQ(unknown, (std::pair<std::string, std::string>{"Default", CrossPromotion::kDefaultUrl}));
}

TEST_F(CrossPromotionTest, MalformedFeedsLeaveItUnloadedWithAClearLine) {
    struct Case {
        const char* body;
        const char* reason;
    };
    // The cases fail at different stages: cut-off text, a wrong type at the top, wrong types in
    // members, and last a well-formed feed whose empty list counts as not loaded.
    for (const Case c :
         {Case{"{\"ItemData\": [", "not valid JSON"}, Case{"[1, 2]", "the feed must be an object, not array"},
          Case{R"({"ItemData": [{"ID": 5}]})", "member \"ID\" must be a string, not number"},
          Case{R"({"ItemData": {"ID": "x"}})", "member \"ItemData\" must be an array, not object"},
          Case{R"({"ItemData": []})", "Couldn't load cross promotion data"}}) {
        CrossPromotion::ResetForTests();
        Feed(c.body);
        engine::ScopedLogCapture log;
        CrossPromotion& promotion = Start();
        RunFor(1.0f);
        EXPECT_FALSE(CrossPromotion::IsInitialized()) << c.body;
        EXPECT_TRUE(log.Contains(c.reason)) << c.body;
        // The old component goes and a frame runs before the next round starts another, so that
        // two loaders do not share the static state.
        engine::Destroy(&promotion.gameObject());
        world.Step(1.0f / 60.0f);
    }
}

TEST_F(CrossPromotionTest, ServerThatNeverAnswersTimesOutWithoutBlockingAFrame) {
    // The third value makes the server hold the connection open without a reply, so only the
    // loader's own time-out can end the wait.
    server.Route("/crosspromotion/crosspromo.json", {200, "", true});
    engine::ScopedLogCapture log;
    Start(0.5f);
    int frames = 0;
    const auto began = std::chrono::steady_clock::now();
    for (; frames < 60; ++frames) world.Step(1.0f / 60.0f);  // one second of game time
    const float spent = std::chrono::duration<float>(std::chrono::steady_clock::now() - began).count();
    // The steps run without a pause, so a single frame that blocked for the whole time-out would
    // already use up this bound.
    EXPECT_LT(spent, 0.5f) << "frames never wait for the network";
    EXPECT_FALSE(CrossPromotion::IsInitialized());
    EXPECT_TRUE(log.Contains("Loading Cross Promotion data timed out."));
}

TEST_F(CrossPromotionTest, HttpErrorsAndRefusedAddressesLoadNothing) {
    engine::ScopedLogCapture log;
    Start();  // no feed route: the server answers 404
    RunFor(1.0f);
    EXPECT_FALSE(CrossPromotion::IsInitialized());
    EXPECT_TRUE(log.Contains("HTTP status 404"));

    const auto refused = engine::HttpRequest::Get("file:///etc/passwd");
    // The address is refused inside Get, so the request is done without a frame being run.
    EXPECT_TRUE(refused->Done());
    EXPECT_EQ(refused->Error(), "not an http or https address");
}

TEST_F(CrossPromotionTest, NoFeedAddressMeansNoRequest) {
    // The counter is static and may already hold requests of earlier tests, so it is compared with
    // this value and not with zero.
    const int before = engine::HttpRequest::StartedCount();
    // Built by hand because Start would replace an empty address with the server's.
    auto* promotion = world.CreateGameObject("CrossPromotion")->AddComponent<CrossPromotion>();
    promotion->m_feedUrl.clear();
    for (int i = 0; i < 30; ++i) world.Step(1.0f / 60.0f);
    EXPECT_EQ(engine::HttpRequest::StartedCount(), before);
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_FALSE(CrossPromotion::SquareEnabled);
}

TEST_F(CrossPromotionTest, RandomPickFollowsThePriorities) {
    // The entries that must not be picked have by far the largest priorities, 50 and 100 against 2
    // and 3, so one slipping through the filter would show clearly.
    Feed(R"({"ItemData": [)" + Item("tromble", "game", "50", Image("a.png")) + ", " +
         Item("first", "game", "2", Image("a.png")) + ", " + Item("second", "game", "3", Image("a.png")) + ", " +
         Item("tool", "app", "100", Image("a.png")) + "]}");
    Start();
    RunFor(5.0f);
    ASSERT_TRUE(CrossPromotion::IsInitialized());
    std::map<std::string, int> picks;
    // A fixed seed makes the draws repeatable. Over 5000 draws a share of 0.6 has a standard
    // deviation of about 0.007, so the margin of 0.03 is more than four times that.
    engine::Random::Seed(5);
    for (int i = 0; i < 5000; ++i) ++picks[CrossPromotion::GetRandomPromoItem(true)->ID];
    EXPECT_EQ(picks.count("tromble"), 0u);
    EXPECT_EQ(picks.count("tool"), 0u) << "the square shows games only";
    // r runs over 0..4: 0, 1, 2 pick the first (3 in 5), 3 and 4 the second.
    EXPECT_NEAR(picks["first"] / 5000.0, 0.6, 0.03);
    EXPECT_NEAR(picks["second"] / 5000.0, 0.4, 0.03);
}

TEST(CrossPromotionData, PriorityMustBeADecimalInteger) {
    EXPECT_EQ(ParseDecimal("12"), 12);
    EXPECT_EQ(ParseDecimal("-3"), -3);
    // The whole text must be a number in range: 99999999999 is refused because it exceeds
    // 2147483647, the most a 32-bit int holds.
    for (const char* bad : {"", "1.5", "abc", " 4", "4 ", "99999999999"}) EXPECT_FALSE(ParseDecimal(bad)) << bad;
}

}  // namespace
