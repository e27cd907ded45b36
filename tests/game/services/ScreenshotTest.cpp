// The level-end picture's rectangle and where its file may go.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/render/Bitmap.h"
#include "game/services/CaptureScreenshot.h"
#include "game/services/ShareToServices.h"

using namespace tromble;

namespace {

TEST(CaptureScreenshot, SquareAsWideAsTheScreenAQuarterUp) {
    // The side is the screen's width, 1080, and the lower edge lies at a quarter of the height:
    // 1920 / 4 = 480. The square therefore covers rows 480 to 1559.
    const engine::RectI rect = CaptureScreenshot::SourceRect({1080, 1920});
    EXPECT_EQ(rect.x, 0);
    EXPECT_EQ(rect.y, 480);
    EXPECT_EQ(rect.width, 1080);
    EXPECT_EQ(rect.height, 1080);
}

class ScreenshotFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs that happen at the same time out of each other's folder.
        // The data path is the folder `inside`, one level down, so a file that escapes it lands
        // where the test can look for it and TearDown removes it.
        folder = std::filesystem::temp_directory_path() / ("tromble-shot-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "inside");
        engine::Application::SetPersistentDataPath((folder / "inside").string());
        capture = world.CreateGameObject("ShareToServices")->AddComponent<CaptureScreenshot>();
    }
    void TearDown() override {
        engine::Application::SetPersistentDataPath("");
        std::filesystem::remove_all(folder);
    }
    static engine::Bitmap Pixels() { return engine::Bitmap(4, 4); }

    engine::World world;
    std::filesystem::path folder;
    CaptureScreenshot* capture = nullptr;
};

TEST_F(ScreenshotFile, WrittenInTheDataFolderAndReplacedNextTime) {
    const std::string path = capture->WriteFile(Pixels());
    EXPECT_EQ(path, (folder / "inside" / "Screenshot.png").string());
    EXPECT_TRUE(std::filesystem::exists(path));
    // The second write gives the same path as the first, so the picture is overwritten and not
    // numbered.
    EXPECT_EQ(capture->WriteFile(Pixels()), path);
}

TEST_F(ScreenshotFile, NamesLeavingTheDataFolderWriteNothing) {
    // Three ways out of the folder: a step up, an absolute path, and a path that first goes down,
    // as a/../../x.png comes to ../x.png.
    for (const std::string& name :
         std::vector<std::string>{"../Screenshot.png", (folder / "Screenshot.png").string(), "a/../../x.png"}) {
        capture->m_fileName = name;
        EXPECT_EQ(capture->WriteFile(Pixels()), "") << name;
    }
    // The return value alone would not prove that nothing was written, so the places these names
    // lead to are checked too.
    EXPECT_FALSE(std::filesystem::exists(folder / "Screenshot.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "x.png"));
}

TEST(ShareToServices, ShareTextNamesTheGame) {
    engine::World world;
    ShareToServices* share = world.CreateGameObject("Share")->AddComponent<ShareToServices>();
    EXPECT_EQ(share->Share(), "我傻傻地走进来 Tromble! #Tromble");
}

}  // namespace
