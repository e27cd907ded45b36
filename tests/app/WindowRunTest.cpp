// Runs the real executable with a window under SDL's offscreen driver and checks the frame it
// wrote and the window it remembered. Skips when this machine cannot make a GL context.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "AppTestSupport.h"
#include "engine/render/Bitmap.h"

namespace fs = std::filesystem;

namespace {

// The main page's colours: the play button and the title's letters.
const engine::Color kPlayGreen{93 / 255.0f, 176 / 255.0f, 67 / 255.0f, 1.0f};  // #5DB043
const engine::Color kTitleYellow{1.0f, 224 / 255.0f, 102 / 255.0f, 1.0f};      // #FFE066

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool NearlyEqual(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f;
}

/// Pixels of `image` of `color` inside the rectangle (fractions of the image, top-left origin).
int PixelsOf(const engine::Color& color, const engine::Bitmap& image, float left, float top, float right,
             float bottom) {
    int count = 0;
    for (int y = int(top * image.Height()); y < int(bottom * image.Height()); ++y)
        for (int x = int(left * image.Width()); x < int(right * image.Width()); ++x)
            count += NearlyEqual(image.GetPixel(x, y), color) ? 1 : 0;
    return count;
}

class WindowRunTest : public apptest::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        fs::create_directories(dir / "data");
    }

    /// Plays the menu with a window for `seconds`, the user's configuration folder in `dir`.
    /// Returns the exit status; the output is in `output`.
    int Play(const std::string& extra, double seconds = 3.0) {
        std::ostringstream command;
        command << "XDG_CONFIG_HOME=" << (dir / "config") << " " TROMBLE_BUILD_DIR "/tromble --seconds " << seconds
                << " --data-dir " << (dir / "data") << " --report " << (dir / "report.json") << " " << extra << " > "
                << (dir / "output.txt") << " 2>&1";
        const int status = std::system(command.str().c_str());
        std::ifstream in(dir / "output.txt");
        output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    /// True (with the reason in `skipReason`) when the run had to fall back to headless.
    bool RanHeadless() {
        const auto at = output.find("No window could be opened");
        if (at == std::string::npos) return false;
        skipReason = output.substr(at, output.find('\n', at) - at);
        return true;
    }
    fs::path ConfigFile() const { return dir / "config" / "tromble" / "window.json"; }
    nlohmann::json ReadJson(const fs::path& file) const { return nlohmann::json::parse(std::ifstream(file)); }
    void WriteConfig(const nlohmann::json& config) {
        fs::create_directories(ConfigFile().parent_path());
        std::ofstream(ConfigFile()) << config.dump();
    }

    std::string output;
    std::string skipReason;
};

TEST_F(WindowRunTest, TheScreenshotShowsTheMainPageWithItsTitleAndPlayButton) {
    WriteConfig({{"width", 360}, {"height", 640}});
    const fs::path shot = dir / "shot.png";
    const int status = Play("--screenshot " + shot.string());
    if (RanHeadless()) GTEST_SKIP() << skipReason;
    ASSERT_EQ(status, 0) << output;

    const engine::Bitmap image = engine::Bitmap::Load(shot.string());
    ASSERT_EQ(image.Width(), 360) << output;
    ASSERT_EQ(image.Height(), 640);
    // The play button fills the middle of the main page; the title's letters sit above it.
    EXPECT_TRUE(NearlyEqual(image.GetPixel(180, 380), kPlayGreen));
    EXPECT_GT(PixelsOf(kPlayGreen, image, 0.25f, 0.55f, 0.75f, 0.63f), 360 * 640 / 100);
    EXPECT_GT(PixelsOf(kTitleYellow, image, 0.1f, 0.15f, 0.9f, 0.28f), 400);
    EXPECT_EQ(PixelsOf(kTitleYellow, image, 0.0f, 0.4f, 1.0f, 1.0f), 0) << "the title stays at the top";

    const nlohmann::json report = ReadJson(dir / "report.json");
    EXPECT_EQ(report["scene"], "MainMenu");
    EXPECT_EQ(report["errors"], 0) << output;
    EXPECT_EQ(report["render"]["device"], "opengl");
    // Real time: about 60 frames a second for 3 seconds, and at least a few on a slow GL (the
    // sanitizer build on software GL draws well under ten).
    EXPECT_GE(report["frames"].get<int>(), 3);
    EXPECT_LE(report["frames"].get<int>(), 200);
}

// Test runs use the offscreen driver, and runs there (or with a script) are not the player
// arranging a window: the remembered window is used but never rewritten by them.
TEST_F(WindowRunTest, OffscreenScriptedAndHeadlessRunsUseButLeaveTheRememberedWindowAlone) {
    const fs::path shot = dir / "shot.png";
    ASSERT_EQ(Play("--headless --frames 5"), 0) << output;
    EXPECT_FALSE(fs::exists(ConfigFile())) << "a headless run wrote a window size";
    const int first = Play("--screenshot " + shot.string(), 0.5);
    if (RanHeadless()) GTEST_SKIP() << skipReason;
    ASSERT_EQ(first, 0) << output;
    EXPECT_FALSE(fs::exists(ConfigFile())) << "an offscreen run wrote a window size";
    const engine::Bitmap portrait = engine::Bitmap::Load(shot.string());
    EXPECT_GT(portrait.Height(), portrait.Width()) << "a portrait window by default";

    WriteConfig({{"width", 300}, {"height", 500}, {"fullscreen", false}});
    const std::string remembered = ReadText(ConfigFile());
    std::ofstream(dir / "tap.script") << "0.2 tap 0.5 0.5\n";
    for (const std::string& extra :
         std::vector<std::string>{"", "--script " + (dir / "tap.script").string(), "--fullscreen"}) {
        SCOPED_TRACE(extra);
        ASSERT_EQ(Play(extra + " --screenshot " + shot.string(), 0.5), 0) << output;
        const engine::Bitmap image = engine::Bitmap::Load(shot.string());
        if (extra == "--fullscreen") {
            EXPECT_GT(image.Width(), 300) << "the display is larger than the window";
        } else {
            EXPECT_EQ(image.Width(), 300);
            EXPECT_EQ(image.Height(), 500);
        }
        EXPECT_EQ(ReadText(ConfigFile()), remembered);
    }
}

}  // namespace
