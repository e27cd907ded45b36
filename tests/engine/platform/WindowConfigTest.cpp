// The remembered window: file round trip, damaged files, the default path and fitting to displays.
#include "engine/platform/WindowConfig.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace engine {
// GoogleTest finds this overload by argument-dependent lookup, so it has to sit in namespace
// engine beside WindowConfig. A failed comparison then prints, say, "600 x 900 at (-1200, 35)
// fullscreen" in place of raw bytes.
void PrintTo(const WindowConfig& config, std::ostream* out) {
    *out << config.width << " x " << config.height;
    if (config.position) *out << " at (" << config.position->x << ", " << config.position->y << ")";
    *out << (config.fullscreen ? " fullscreen" : " windowed");
}
}  // namespace engine

namespace {

// Gives each test a scratch folder named after the process id, so that test processes running side
// by side do not touch each other's files. The folder does not exist until Write or Save makes it.
class WindowConfigTest : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tromble-window-" + std::to_string(::getpid()));
        // An earlier process with the same id may have left files behind, and the missing-file
        // test would then find one.
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // The stream is a temporary, so it is flushed and closed at the end of its statement; the
    // caller can load the returned path at once.
    fs::path Write(const std::string& text) {
        fs::create_directories(dir);
        std::ofstream(dir / "window.json") << text;
        return dir / "window.json";
    }
    fs::path dir;
};

TEST_F(WindowConfigTest, SavedSettingsComeBackAsTheyWere) {
    WindowConfig placed;
    placed.width = 600;
    placed.height = 900;
    placed.position = IVec2(-1200, 35);  // a display left of the main one
    placed.fullscreen = true;
    WindowConfig unplaced;
    unplaced.width = 320;
    unplaced.height = 480;
    for (const WindowConfig& config : {placed, unplaced}) {
        // On the first pass none of these folders exist, so Save has to create them. The second
        // pass saves over the first file, so the old position must not show up in the config
        // without one.
        const fs::path path = dir / "nested" / "tromble" / "window.json";
        ASSERT_TRUE(config.Save(path));
        const std::optional<WindowConfig> loaded = WindowConfig::Load(path);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(*loaded, config);
    }
}

TEST_F(WindowConfigTest, AMissingFileGivesNothingSilently) {
    ScopedLogCapture log;
    EXPECT_FALSE(WindowConfig::Load(dir / "window.json"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(WindowConfigTest, DamagedFilesWarnAndKeepTheDefaults) {
    // Text that is no JSON object loads nothing. A bad field still loads the rest, but width and
    // height stand or fall together: "wide" by 700 leaves both at their defaults and keeps the
    // fullscreen flag. An x without a y gives no position and no warning.
    struct Case {
        std::string text;
        bool loads;
        WindowConfig expected;
        std::string warning;
    };
    WindowConfig sized;
    sized.width = 500;
    sized.height = 700;
    WindowConfig fullscreen;
    fullscreen.fullscreen = true;
    const Case cases[] = {
        {"{\"width\": 500, \"height\": ", false, {}, "not a JSON object"},
        {"[450, 800]", false, {}, "not a JSON object"},
        {R"({"width": "wide", "height": 700, "fullscreen": true})", true, fullscreen, "'width' has the wrong type"},
        {R"({"width": 500.5, "height": 700})", true, {}, "'width' has the wrong type"},
        {R"({"width": 50, "height": 700})", true, {}, "too small"},
        {R"({"width": 500, "height": 700, "x": 10})", true, sized, ""},
        {R"({"width": 500, "height": 700, "fullscreen": 1})", true, sized, "'fullscreen' has the wrong type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScopedLogCapture log;
        const std::optional<WindowConfig> loaded = WindowConfig::Load(Write(c.text));
        ASSERT_EQ(loaded.has_value(), c.loads);
        if (loaded) {
            EXPECT_EQ(*loaded, c.expected);
        }
        if (c.warning.empty()) {
            EXPECT_EQ(log.CountAt(LogLevel::Warning), 0);
        } else {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
        }
    }
}

TEST_F(WindowConfigTest, TheFileLivesInTheUsersConfigFolder) {
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    // Copied because a later setenv may invalidate the text that getenv points to. After that the
    // pointer serves just to tell an unset variable from an empty one.
    const std::string keptConfig = savedConfig ? savedConfig : "";
    const char* savedHome = std::getenv("HOME");
    const std::string keptHome = savedHome ? savedHome : "";

    setenv("XDG_CONFIG_HOME", "/tmp/config-here", 1);
    EXPECT_EQ(WindowConfig::DefaultPath(), fs::path("/tmp/config-here/tromble/window.json"));
    // An empty variable counts as unset, so the path falls back to .config under HOME.
    setenv("XDG_CONFIG_HOME", "", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(WindowConfig::DefaultPath(), fs::path("/home/player/.config/tromble/window.json"));

    // The environment belongs to the whole process, so later tests would see these values. A
    // variable that was missing is removed again, not set to an empty text.
    if (savedConfig) setenv("XDG_CONFIG_HOME", keptConfig.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
    if (savedHome) setenv("HOME", keptHome.c_str(), 1);
    else unsetenv("HOME");
}

TEST(WindowConfigFit, TheDefaultWindowIsAPortraitPhoneThatFitsTheDisplay) {
    struct Case {
        RectI usable;
        IVec2 size;
    };
    // At 1050 high the limit is 945, so 450 x 800 fits as it is. At 740 high the limit is 666, and
    // 666 * 450 / 800 = 374.6 is cut to 374.
    const Case cases[] = {
        {{0, 0, 1920, 1050}, {450, 800}},
        {{0, 0, 1024, 740}, {374, 666}},  // 90% of 740 high, same shape
        {{0, 0, 400, 2000}, {360, 640}},  // 90% of 400 wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.usable.height);
        const WindowConfig config = WindowConfig::Default(c.usable);
        EXPECT_EQ(IVec2(config.width, config.height), c.size);
        EXPECT_FALSE(config.position);
        EXPECT_FALSE(config.fullscreen);
    }
}

TEST(WindowConfigFit, RememberedWindowsAreKeptOnTheDisplays) {
    const std::vector<RectI> displays = {{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};
    struct Case {
        const char* what;
        IVec2 size;
        std::optional<IVec2> position;
        IVec2 fittedSize;
        std::optional<IVec2> fittedPosition;
    };
    // The second display spans x 1920 to 3200, so a corner at 3190 leaves 10 columns in view and
    // the position is dropped while the size stays. The 2100 high window is scaled by 1050 / 2100,
    // which halves its width too.
    const Case cases[] = {
        {"as it was", {450, 800}, IVec2(100, 50), {450, 800}, IVec2(100, 50)},
        {"on the second display", {450, 800}, IVec2(2000, 10), {450, 800}, IVec2(2000, 10)},
        {"taller than the main display", {1000, 2100}, IVec2(0, 0), {500, 1050}, IVec2(0, 0)},
        {"on a display that is gone", {450, 800}, IVec2(4000, 200), {450, 800}, std::nullopt},
        {"title bar above the top", {450, 800}, IVec2(100, -20), {450, 800}, std::nullopt},
        {"corner at the right edge", {450, 800}, IVec2(3190, 500), {450, 800}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowConfig config;
        config.width = c.size.x;
        config.height = c.size.y;
        config.position = c.position;
        // Set in each case, so the fit must carry the flag over even when it changes the size or
        // drops the position.
        config.fullscreen = true;
        const WindowConfig fitted = config.FittedTo(displays);
        EXPECT_EQ(IVec2(fitted.width, fitted.height), c.fittedSize);
        EXPECT_EQ(fitted.position, c.fittedPosition);
        EXPECT_TRUE(fitted.fullscreen);
    }
    WindowConfig anywhere;
    anywhere.position = IVec2(-5000, -5000);
    EXPECT_EQ(anywhere.FittedTo({}), anywhere) << "no display known: nothing to fit to";
}

}  // namespace
