// Captures of the last finished frame: nothing before a frame, rectangles in bottom-left pixels,
// textures and the screenshot file.
#include "engine/platform/ScreenCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Draws known frames and checks what a ScreenCapture reads back from them, as bitmaps, textures
// and a PNG file. Tests about missing frames, the current World and the screenshot file use a
// NullRenderDevice and need no window; the rectangle test needs real pixels, so it uses the shared
// GL device and is skipped when none could be made. A frame has to be begun and ended on the
// device before a capture of it holds anything.
const Color kClear{0.0f, 0.0f, 1.0f, 1.0f};
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

/// One hidden window and GL device for the whole program, never destroyed: Mesa's EGL driver
/// leaks when a context is destroyed, which sanitizer builds would report.
struct SharedGl {
    // Both pointers are released from their owners and so never freed. A null device means that
    // creation failed, and the reason is then in `error`.
    Window* window = nullptr;
    GlRenderDevice* device = nullptr;
    std::string error;
};

const SharedGl& SharedGlDevice() {
    // The lambda runs on the first call and its result is kept, so a failed attempt is not
    // repeated by later tests.
    static const SharedGl shared = [] {
        // This must come before the window is made, because SDL picks its video driver when video
        // starts. The final 0 keeps a driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        WindowOptions options;
        options.width = 64;
        options.height = 32;
        options.hidden = true;
        SharedGl made;
        made.window = Window::Create(options, &made.error).release();
        if (made.window) made.device = GlRenderDevice::Create(&made.error).release();
        return made;
    }();
    return shared;
}

/// A 64 x 32 frame, blue with a red 20 x 10 rectangle in its top-left corner.
void DrawMarkedFrame(RenderDevice& device) {
    device.BeginFrame({64, 32}, kClear);
    OverlayQuad quad;
    // Overlay rectangles count from the top-left, unlike capture rectangles: y 0..9 here is rows
    // 22..31 from the bottom.
    quad.rect = {0, 0, 20, 10};
    quad.color = kRed;
    device.AddOverlay(quad);
    device.EndFrame();
}

// Alpha is not compared, and the other channels may differ by 0.02, about 5 steps of 255. An empty
// image gives false, so a failed capture cannot pass as a match.
bool AllPixels(const Bitmap& image, const Color& color) {
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const Color pixel = image.GetPixel(x, y);
            if (std::abs(pixel.r - color.r) > 0.02f || std::abs(pixel.g - color.g) > 0.02f ||
                std::abs(pixel.b - color.b) > 0.02f)
                return false;
        }
    return !image.Empty();
}

TEST(ScreenCapture, NothingDrawnGivesEmptyCapturesAndAnError) {
    NullRenderDevice device;
    // No device at all and a device without a finished frame must behave alike.
    for (const ScreenCapture& capture : {ScreenCapture(nullptr), ScreenCapture(&device)}) {
        ScopedLogCapture log;
        EXPECT_TRUE(capture.ReadScreen().Empty());
        EXPECT_TRUE(capture.ReadPixels({0, 0, 4, 4}).Empty());
        EXPECT_EQ(capture.ReadPixelsToTexture({0, 0, 4, 4}), TextureId::None);
        EXPECT_FALSE(capture.WritePng((fs::temp_directory_path() / "never-written.png").string()));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "no frame has been drawn"));
    }
    EXPECT_FALSE(fs::exists(fs::temp_directory_path() / "never-written.png"));
}

TEST(ScreenCapture, TheCurrentWorldsDeviceIsCaptured) {
    NullRenderDevice device;
    {
        World world;
        ScopedLogCapture log;
        EXPECT_TRUE(ScreenCapture::Current().ReadScreen().Empty()) << "a World without a render system";
        world.GetSystem<RenderSystem>().SetDevice(&device);
        DrawMarkedFrame(device);
        const Bitmap screen = ScreenCapture::Current().ReadScreen();
        EXPECT_EQ(screen.Width(), 64);
        EXPECT_EQ(screen.Height(), 32);
        EXPECT_TRUE(AllPixels(screen, kClear)) << "the null device answers with the clear colour";
    }
    // The World ended with the block above, so Current() no longer finds the device, although the
    // device itself still exists and holds a frame.
    EXPECT_TRUE(ScreenCapture::Current().ReadScreen().Empty()) << "no World";
}

TEST(ScreenCapture, ScreenshotIsWrittenInThePersistentDataFolder) {
    const fs::path dir = fs::temp_directory_path() / ("tromble-capture-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The data path is shared by the whole program, so it is kept here and put back at the end for
    // other tests.
    const std::string keptPath = Application::PersistentDataPath();
    Application::SetPersistentDataPath(dir.string());
    NullRenderDevice device;
    DrawMarkedFrame(device);
    const std::string written = ScreenCapture(&device).SaveScreenshot();
    EXPECT_EQ(written, (dir / "Screenshot.png").string());
    const Bitmap loaded = Bitmap::Load(written);
    EXPECT_EQ(loaded.Width(), 64);
    EXPECT_EQ(loaded.Height(), 32);

    // The folder is never created, so writing fails: the result is an empty path and exactly one
    // error.
    Application::SetPersistentDataPath((dir / "no-such-folder").string());
    ScopedLogCapture log;
    EXPECT_EQ(ScreenCapture(&device).SaveScreenshot(), "");
    EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
    Application::SetPersistentDataPath(keptPath);
    fs::remove_all(dir);
}

TEST(ScreenCapture, RectanglesAreBottomLeftPixelsOfTheDrawnFrame) {
    GlRenderDevice* device = SharedGlDevice().device;
    if (!device) GTEST_SKIP() << "no OpenGL context: " << SharedGlDevice().error;
    DrawMarkedFrame(*device);
    const ScreenCapture capture(device);
    // The red corner is the top-left of the frame: rows 22..31 counted from the bottom.
    EXPECT_TRUE(AllPixels(capture.ReadPixels({0, 22, 20, 10}), kRed));
    EXPECT_TRUE(AllPixels(capture.ReadPixels({0, 0, 20, 10}), kClear));
    EXPECT_TRUE(AllPixels(capture.ReadPixels({20, 22, 44, 10}), kClear));
    // Columns -10..9 are cut to 0..9 and rows 28..47 to 28..31, which leaves 10 x 4 pixels, all
    // inside the red corner.
    const Bitmap clamped = capture.ReadPixels({-10, 28, 20, 20});
    EXPECT_EQ(clamped.Width(), 10);
    EXPECT_EQ(clamped.Height(), 4);
    EXPECT_TRUE(AllPixels(clamped, kRed));

    const Bitmap screen = capture.ReadScreen();
    ASSERT_EQ(screen.Width(), 64);
    EXPECT_TRUE(AllPixels(screen, screen.GetPixel(0, 0)) == false) << "the frame holds both colours";
    // Bitmap rows run from the top: row 5 is red here, while row 5 from the bottom would be blue.
    EXPECT_EQ(screen.GetPixel(5, 5), kRed);

    const TextureId texture = capture.ReadPixelsToTexture({0, 22, 20, 10});
    ASSERT_NE(texture, TextureId::None);
    EXPECT_EQ(device->TextureSize(texture), IVec2(20, 10));
    // The capture hands the texture over to the caller, and the shared device outlives this test,
    // so it is destroyed here.
    device->DestroyTexture(texture);
}

}  // namespace
