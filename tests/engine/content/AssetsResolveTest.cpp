/*
 * Checks how an extensionless asset path is turned into a file on disk when several content roots
 * and extensions could match. Each test writes small files below two temporary roots and compares
 * the resolved path with the one expected. The roots are shared static state of Assets, so the
 * fixture saves them before a test and puts them back afterwards. Lookups may rely on earlier
 * folder listings, which the last test covers.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/content/Assets.h"

using namespace engine;

namespace {

/// Two content roots of their own, "first" searched before "second".
class AssetsResolveTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousRoots = Assets::Roots();
        // The process id in the name keeps test processes running at the same time out of each
        // other's folders.
        m_dir = std::filesystem::temp_directory_path() / ("tromble-resolve-" + std::to_string(::getpid()));
        for (const char* root : {"first", "second"}) std::filesystem::create_directories(m_dir / root / "sounds");
        Assets::SetRoots({(m_dir / "first").string(), (m_dir / "second").string()});
    }
    void TearDown() override {
        Assets::SetRoots(m_previousRoots);
        std::filesystem::remove_all(m_dir);
    }
    // Creates the parent folders too, so a test can write below a folder SetUp did not make, such
    // as sounds/deep.
    std::filesystem::path Write(const std::string& relative) {
        const std::filesystem::path file = m_dir / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "x";
        return file;
    }
    std::optional<std::string> Find(const std::string& assetPath) {
        // Extension order matters: within one root, .wav is tried before .ogg.
        return Assets::Resolve(assetPath, {".wav", ".ogg"});
    }
    std::string In(const std::string& relative) const { return (m_dir / relative).string(); }

    std::filesystem::path m_dir;
    std::vector<std::string> m_previousRoots;
};

TEST_F(AssetsResolveTest, FindsTheFirstRootAndExtensionThatHoldTheFile) {
    // Beep exists as .wav in the second root and as .ogg in the first, so the two orders of
    // preference disagree and the result shows which one wins.
    Write("second/sounds/Beep.wav");
    Write("first/sounds/Beep.ogg");
    Write("second/sounds/Boop.wav");
    Write("first/Top.wav");
    Write("first/sounds/deep/Low.ogg");
    EXPECT_EQ(Find("sounds/Beep"), In("first/sounds/Beep.ogg"));  // roots come before extensions
    EXPECT_EQ(Find("sounds/Boop"), In("second/sounds/Boop.wav"));
    EXPECT_EQ(Find("Top"), In("first/Top.wav"));
    EXPECT_EQ(Find("sounds/deep/Low"), In("first/sounds/deep/Low.ogg"));
    EXPECT_EQ(Find("sounds/Missing"), std::nullopt);
    EXPECT_EQ(Find("nowhere/Beep"), std::nullopt);
}

TEST_F(AssetsResolveTest, OnlyRegularFilesAndLinksToThemCount) {
    // A folder can carry a name that matches a candidate exactly, so a bare existence check would
    // accept it.
    std::filesystem::create_directories(m_dir / "first/sounds/Folder.wav");
    const std::filesystem::path target = Write("elsewhere/Real.wav");
    std::filesystem::create_symlink(target, m_dir / "first/sounds/Linked.wav");
    // The link itself exists but its target was never written, so it must count as missing.
    std::filesystem::create_symlink(m_dir / "gone.wav", m_dir / "first/sounds/Dangling.wav");
    EXPECT_EQ(Find("sounds/Folder"), std::nullopt);
    // The result is the path of the link inside the root, not the path of the file it points to.
    EXPECT_EQ(Find("sounds/Linked"), In("first/sounds/Linked.wav"));
    EXPECT_EQ(Find("sounds/Dangling"), std::nullopt);
}

TEST_F(AssetsResolveTest, AFileWrittenAfterItsFolderWasListedIsStillFound) {
    Write("second/sounds/Beep.wav");
    ASSERT_EQ(Find("sounds/Beep"), In("second/sounds/Beep.wav"));  // both folders are listed now
    // Neither name was there at the first lookup, so a miss in a remembered listing cannot be
    // taken as final.
    Write("first/sounds/Later.wav");
    Write("second/sounds/Other.ogg");
    EXPECT_EQ(Find("sounds/Later"), In("first/sounds/Later.wav"));
    EXPECT_EQ(Find("sounds/Other"), In("second/sounds/Other.ogg"));
    // A later file that shadows one already listed in a later root is seen after ClearCache.
    Write("first/sounds/Beep.wav");
    Assets::ClearCache();
    EXPECT_EQ(Find("sounds/Beep"), In("first/sounds/Beep.wav"));
}

}  // namespace
