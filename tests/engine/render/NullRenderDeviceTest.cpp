/*
 * Runs frames through a render device that draws nothing but still records and counts what it was
 * given. A frame opens with BeginFrame, is filled through the passes that AddCamera returns and
 * through AddOverlay, and is closed by EndFrame, after which LastStats and LastFrame describe it.
 * Misuse is logged as an error and answered with an empty result, so the tests count log entries
 * as well as checking return values.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/NullRenderDevice.h"

namespace engine {
namespace {

TEST(NullRenderDeviceTest, CountsWhatTheFrameAskedFor) {
    NullRenderDevice device;
    const MeshId cube = device.PrimitiveMesh(PrimitiveType::Cube);
    EXPECT_EQ(device.PrimitiveMesh(PrimitiveType::Cube), cube);  // shared
    device.BeginFrame({320, 200}, Colors::Black);
    CameraPass& pass = device.AddCamera(CameraView{});
    pass.items.push_back({cube, Mat4(1.0f), {}});
    // An alpha of 0.5 is what makes this cube count as blended. The blob shadow is the second
    // blended mesh, which gives 2 of the 3.
    Material glass;
    glass.color.a = 0.5f;
    pass.items.push_back({cube, Mat4(1.0f), glass});
    pass.items.push_back(device.BlobShadow({0, 0, 0}, 1.0f));
    pass.billboards.push_back({TextureId::None, false, {{}, {}, {}}});
    // Four points joined in a row make three segments, and segments are what the statistics count.
    pass.lines.push_back({{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 0.1f, Colors::White});
    OverlayQuad quad;
    quad.rect = {0, 0, 10, 10};
    device.AddOverlay(quad);
    device.EndFrame();
    const FrameStats& stats = device.LastStats();
    EXPECT_EQ(stats.cameras, 1);
    EXPECT_EQ(stats.meshes, 3);
    EXPECT_EQ(stats.blendedMeshes, 2);
    // 12 for the opaque cube, 12 for the glass one and 2 for the flat shadow.
    EXPECT_EQ(stats.triangles, 12u + 12u + 2u);
    EXPECT_EQ(stats.billboards, 3);
    EXPECT_EQ(stats.lineSegments, 3);
    EXPECT_EQ(stats.overlayQuads, 1);
    EXPECT_EQ(stats.drawCalls, 0);
    EXPECT_EQ(device.FramesDrawn(), 1);
    EXPECT_EQ(device.LastFrame().size, IVec2(320, 200));
}

TEST(NullRenderDeviceTest, CountsTextGlyphsThroughTheRealLayout) {
    auto font = Font::Load("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    if (!font) GTEST_SKIP() << "CJK font not installed";
    NullRenderDevice device;
    device.BeginFrame({320, 200}, Colors::Black);
    OverlayText text;
    // The text holds a plain pointer, so `font` has to stay alive until the frame has been laid
    // out and counted.
    text.font = font.get();
    text.text = "提示: 哦 不!";  // 6 visible glyphs, 2 spaces
    text.rect = {0, 0, 300, 50};
    device.AddOverlay(text);
    WorldText label;
    label.font = font.get();
    label.text = "ab c";
    device.AddCamera(CameraView{}).texts.push_back(label);
    device.EndFrame();
    EXPECT_EQ(device.LastStats().overlayTexts, 1);
    EXPECT_EQ(device.LastStats().overlayGlyphs, 6);
    // Spaces give no glyph, so "ab c" counts 3. World text is counted apart from the 6 overlay
    // glyphs.
    EXPECT_EQ(device.LastStats().worldGlyphs, 3);
}

TEST(NullRenderDeviceTest, CamerasDrawInOrderKeepingTiesAsAdded) {
    NullRenderDevice device;
    device.BeginFrame({10, 10}, Colors::Black);
    const int orders[] = {5, -1, 5, 0};
    for (int i = 0; i < 4; ++i) {
        CameraView camera;
        camera.order = orders[i];
        // The tags are 10, 20, 30 and 40 for the orders 5, -1, 5 and 0. Sorted by order that gives
        // 20, 40, 10, 30, where the two cameras of order 5 keep the order they were added in. An
        // unstable sort could swap them.
        camera.fieldOfView = float(10 * (i + 1));  // tags the camera
        device.AddCamera(camera);
    }
    device.EndFrame();
    std::vector<float> tags;
    for (const CameraPass& pass : device.LastFrame().passes) tags.push_back(pass.camera.fieldOfView);
    EXPECT_EQ(tags, (std::vector<float>{20, 40, 10, 30}));
}

TEST(NullRenderDeviceTest, BadResourcesAndCallsLogAndAreSkipped) {
    NullRenderDevice device;
    ScopedLogCapture log;
    EXPECT_EQ(device.CreateMesh({}), MeshId::None);
    MeshData broken = MakeQuad();
    broken.indices.back() = 1000;
    EXPECT_EQ(device.CreateMesh(broken), MeshId::None);
    EXPECT_EQ(device.CreateTexture(Bitmap()), TextureId::None);
    EXPECT_FALSE(device.UpdateTexture(TextureId(42), Bitmap(2, 2)));
    EXPECT_TRUE(device.ReadPixels({0, 0, 4, 4}).Empty());  // no frame yet
    device.EndFrame();                                     // no BeginFrame
    // One error for each call above: the empty mesh, the broken mesh, the empty texture, the
    // unknown texture, the early read and the unmatched EndFrame.
    EXPECT_EQ(log.CountAt(LogLevel::Error), 6);

    // A destroyed mesh is skipped and reported once, not every frame.
    const MeshId mesh = device.CreateMesh(MakeQuad());
    device.DestroyMesh(mesh);
    for (int frame = 0; frame < 3; ++frame) {
        device.BeginFrame({10, 10}, Colors::Black);
        device.AddCamera(CameraView{}).items.push_back({mesh, Mat4(1.0f), {}});
        device.EndFrame();
        EXPECT_EQ(device.LastStats().meshes, 0);
    }
    // Three frames used the dead mesh, yet the total rose by just one, from 6 to 7.
    EXPECT_EQ(log.CountAt(LogLevel::Error), 7);
}

TEST(NullRenderDeviceTest, TexturesKeepTheirSizeAndCaptureGivesTheClearColour) {
    NullRenderDevice device;
    const TextureId texture = device.CreateTexture(Bitmap(8, 4));
    EXPECT_EQ(device.TextureSize(texture), IVec2(8, 4));
    // The same id takes a bitmap of another size, and the reported size follows it.
    EXPECT_TRUE(device.UpdateTexture(texture, Bitmap(16, 16)));
    EXPECT_EQ(device.TextureSize(texture), IVec2(16, 16));
    device.DestroyTexture(texture);
    EXPECT_EQ(device.TextureSize(texture), IVec2(0));

    device.BeginFrame({40, 30}, Color(1, 0, 0, 1));
    device.EndFrame();
    // The rectangle asks for x from 30 to 80 and y from 20 to 70. The frame ends at 40 and 30, so
    // 10 by 10 pixels are left.
    const Bitmap shot = device.ReadPixels({30, 20, 50, 50});  // clamped to the frame
    EXPECT_EQ(shot.Width(), 10);
    EXPECT_EQ(shot.Height(), 10);
    EXPECT_EQ(shot.GetPixel(5, 5), Color(1, 0, 0, 1));
    EXPECT_EQ(device.TextureSize(device.CaptureTexture({0, 0, 40, 30})), IVec2(40, 30));
}

}  // namespace
}  // namespace engine
