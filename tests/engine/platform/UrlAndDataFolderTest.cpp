// Links open only as http or https through the installed opener; files the game writes stay
// inside the data folder, which is a per-user folder when a program sets none.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/UrlOpener.h"

namespace {

// Checks which links reach an installed UrlOpener, which file names DataFolder accepts and which
// folder is chosen by default. This opener stands in for a real one: it notes the link and reports
// success, so no browser is started. The opener, the data path and the environment variables are
// shared by the whole program, so the tests set them before each call that depends on them.
class RecordingOpener : public engine::UrlOpener {
public:
    explicit RecordingOpener(std::vector<std::string>& opened) : m_opened(opened) {}
    bool Open(const std::string& url) override {
        m_opened.push_back(url);
        return true;
    }

private:
    std::vector<std::string>& m_opened;
};

class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::UrlOpener::Install(std::make_unique<RecordingOpener>(opened)); }
    // Removes the opener before `opened` is destroyed, because the opener holds a reference to
    // that list.
    void TearDown() override { engine::UrlOpener::Install(nullptr); }
    std::vector<std::string> opened;
};

TEST_F(UrlOpenerTest, OnlyWebLinksReachTheOpener) {
    struct Case {
        std::string url;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"https://example.com/tromble", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/Store?id=1", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {"intent://open#Intent;end", false},
        {"ftp://example.com", false},
        {"/usr/bin/xterm", false},
        {"https:///no-host", false},
        {"https://example.com/a b", false},
        {"", false},
    };
    for (const Case& c : cases) {
        opened.clear();
        // The count covers the whole run, so the check uses its growth: one warning for a refused
        // link, none for an opened one.
        const auto warnings = static_cast<int>(engine::Log::Count(engine::LogLevel::Warning));
        EXPECT_EQ(engine::UrlOpener::OpenUrl(c.url), c.opens) << c.url;
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
        EXPECT_EQ(static_cast<int>(engine::Log::Count(engine::LogLevel::Warning)) - warnings, c.opens ? 0 : 1) << c.url;
    }
}

TEST(UrlOpenerWithoutOpener, WebLinkIsNotOpenedAndNothingFails) {
    engine::UrlOpener::Install(nullptr);
    EXPECT_FALSE(engine::UrlOpener::OpenUrl("https://example.com"));
}

TEST(DataFolder, NamesStayInsideTheDataFolder) {
    engine::Application::SetPersistentDataPath("/data/tromble");
    EXPECT_EQ(engine::DataFolder::FilePath("Screenshot.png"), std::filesystem::path("/data/tromble/Screenshot.png"));
    // Dots are resolved before the name is judged, so going up is allowed as long as the result
    // stays inside the folder.
    EXPECT_EQ(engine::DataFolder::FilePath("shots/a/../b.png"), std::filesystem::path("/data/tromble/shots/b.png"));
    // Refused are an empty name, names that climb out (`shots/../../x.png` goes down one level and
    // up two), an absolute path, and a folder without a file name.
    for (const std::string name : {"", "../Screenshot.png", "shots/../../x.png", "/tmp/x.png", "shots/"})
        EXPECT_FALSE(engine::DataFolder::FilePath(name).has_value()) << name;
    // Without a data folder even a plain name gives no path, rather than one relative to the
    // working directory.
    engine::Application::SetPersistentDataPath("");
    EXPECT_FALSE(engine::DataFolder::FilePath("Screenshot.png").has_value());
}

/// Sets (or with none, clears) an environment variable for the life of the guard.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : m_name(name) {
        // The old value is copied because the text getenv points to may change once the variable
        // is set. No old value is kept apart from an empty one, so the destructor knows whether to
        // set or clear.
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (m_old) ::setenv(m_name, m_old->c_str(), 1);
        else ::unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; string literals do.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(DataFolder, WithoutASetFolderFilesGoToAPerUserFolderNeverTheWorkingDirectory) {
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path() / ("tromble-default-data-" + std::to_string(::getpid()));
    const std::string uid = std::to_string(::getuid());
    struct Case {
        const char* name;
        // No value means that the variable is cleared for the case, which differs from setting it
        // to an empty string.
        std::optional<std::string> cache;
        std::optional<std::string> home;
        fs::path expected;
    };
    const Case cases[] = {
        {"cache folder", (base / "xdg").string(), (base / "home").string(), base / "xdg" / "tromble"},
        {"relative cache folder is ignored", "cache", (base / "home").string(), base / "home" / ".cache" / "tromble"},
        {"home only", std::nullopt, (base / "home").string(), base / "home" / ".cache" / "tromble"},
        {"neither", std::nullopt, std::nullopt, fs::temp_directory_path() / ("tromble-" + uid)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The guards must exist before the default path is asked for. They end with each pass of
        // the loop, so the next case starts from the real environment.
        const ScopedEnvironment cache("XDG_CACHE_HOME", c.cache);
        const ScopedEnvironment home("HOME", c.home);
        const std::string folder = engine::Application::DefaultPersistentDataPath();
        EXPECT_EQ(fs::path(folder), c.expected);
        // The test creates nothing under `base` itself, so this shows that the call makes the
        // missing parent folders too.
        EXPECT_TRUE(fs::is_directory(folder)) << "made when missing";
    }
    fs::remove_all(base);
}

}  // namespace
