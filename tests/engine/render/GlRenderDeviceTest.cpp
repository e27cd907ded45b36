/*
 * Draws small scenes with a real OpenGL device and checks the pixels read back. The tests share
 * one window and device, so the fixture sets fog, light and quality anew before each test, and
 * tests skip themselves where no context is available. A frame runs in a fixed order: BeginFrame,
 * then cameras with their items and any overlays, then EndFrame, and only then ReadPixels.
 * Expected colours are compared with a tolerance, and positions in the frame count from the top
 * left.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtx/string_cast.hpp>

#include "SharedGlContext.h"
#include "engine/render/ColorSpace.h"
#include "engine/render/Font.h"

namespace engine {
namespace {

constexpr int kWidth = SharedGlContext::kWidth;
constexpr int kHeight = SharedGlContext::kHeight;
const Color kClear{0.1f, 0.2f, 0.3f, 1.0f};

// Compares alpha as well as the three colours. The default tolerance is a little under 8 steps of
// 255 in each channel.
bool Near(Color a, Color b, float tolerance = 0.03f) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec4(tolerance)));
}

// Borrows the window and device from SharedGlContext and does not free them, so whatever a test
// sets on the device is still there when the next one starts, unless SetUp sets it again.
class GlRenderDeviceTest : public ::testing::Test {
protected:
    // GoogleTest runs this once per suite, so it runs again for GlShadowTest, which inherits it
    // along with the static pointers.
    static void SetUpTestSuite() {
        s_window = SharedGlContext::Get().window;
        s_device = SharedGlContext::Get().device;
        s_error = SharedGlContext::Get().error;
    }
    void SetUp() override {
        // Skipping here keeps the test body from running, which is why device() can dereference
        // the pointer without a check.
        if (!s_device) GTEST_SKIP() << "no OpenGL 3.3 context here: " << s_error;
        device().SetFog({});
        device().SetLight({});
        device().SetQuality(PlainQuality());
    }

    // No shadow map and no multisampling: exact colours for the tests that are not about them.
    static RenderQuality PlainQuality() {
        RenderQuality quality;
        quality.shadows = false;
        quality.msaaSamples = 0;
        return quality;
    }

    GlRenderDevice& device() { return *s_device; }

    // Draws `items` seen by a camera at (0, 0, -5) looking along +Z, and reads the frame back.
    Bitmap Draw(const std::vector<DrawItem>& items, CameraView camera = Camera()) {
        device().BeginFrame({kWidth, kHeight}, kClear);
        // AddCamera returns the pass by reference and the items are filled in afterwards, so they
        // have to be in place before EndFrame.
        device().AddCamera(camera).items = items;
        device().EndFrame();
        return device().ReadPixels({0, 0, kWidth, kHeight});
    }

    // With a view 60 degrees high, this camera sees about 2.9 units above and below the origin,
    // which decides where the test objects land.
    static CameraView Camera() {
        CameraView camera;
        camera.position = {0, 0, -5};
        camera.clearColor = kClear;
        return camera;
    }

    // A cube with sides of one unit around the position. It is unlit by default, so its pixels
    // show the material colour whatever the light is.
    DrawItem Cube(Vec3 position, Color color, bool lit = false) {
        DrawItem item;
        item.mesh = device().PrimitiveMesh(PrimitiveType::Cube);
        item.world = glm::translate(Mat4(1.0f), position);
        item.material.color = color;
        item.material.lit = lit;
        return item;
    }

    static std::string s_error;
    static Window* s_window;
    static GlRenderDevice* s_device;
};
std::string GlRenderDeviceTest::s_error;
Window* GlRenderDeviceTest::s_window = nullptr;
GlRenderDevice* GlRenderDeviceTest::s_device = nullptr;

TEST_F(GlRenderDeviceTest, CubeAtTheCentreShowsItsColourAndTheCornerTheClearColour) {
    const Color red(1, 0, 0, 1);
    const Bitmap frame = Draw({Cube({0, 0, 0}, red)});
    EXPECT_TRUE(Near(frame.GetPixel(kWidth / 2, kHeight / 2), red))
        << glm::to_string(frame.GetPixel(kWidth / 2, kHeight / 2));
    EXPECT_TRUE(Near(frame.GetPixel(0, 0), kClear));
    EXPECT_TRUE(Near(frame.GetPixel(kWidth - 1, kHeight - 1), kClear));
    EXPECT_GT(device().LastStats().drawCalls, 0);
}

TEST_F(GlRenderDeviceTest, ObjectsAtPlusXAppearOnTheRightAndPlusYAtTheTop) {
    const Color green(0, 1, 0, 1);
    const Bitmap right = Draw({Cube({1.5f, 0, 0}, green)});
    EXPECT_TRUE(Near(right.GetPixel(kWidth * 3 / 4, kHeight / 2), green));
    EXPECT_TRUE(Near(right.GetPixel(kWidth / 4, kHeight / 2), kClear));
    // The cube's front face is 4.5 units away, where half the view is 2.6 units high. The pixel a
    // quarter down the frame looks at y = 1.3, inside the cube's 0.7 to 1.7.
    const Bitmap up = Draw({Cube({0, 1.2f, 0}, green)});
    EXPECT_TRUE(Near(up.GetPixel(kWidth / 2, kHeight / 4), green));
    EXPECT_TRUE(Near(up.GetPixel(kWidth / 2, kHeight * 3 / 4), kClear));
}

TEST_F(GlRenderDeviceTest, BackFacesAreCulledUnlessDoubleSided) {
    DrawItem quad;
    quad.mesh = device().PrimitiveMesh(PrimitiveType::Quad);
    quad.world = glm::scale(Mat4(1.0f), Vec3(3.0f));
    quad.material.lit = false;
    const Vec2 centre(kWidth / 2, kHeight / 2);
    EXPECT_TRUE(Near(Draw({quad}).GetPixel(centre.x, centre.y), Colors::White));  // faces -Z, the camera
    CameraView behind = Camera();
    behind.position = {0, 0, 5};
    // Half a turn makes the camera look back along -Z, at the side of the quad that is normally
    // culled.
    behind.rotation = AngleAxis(180.0f, Vectors::Up);
    EXPECT_TRUE(Near(Draw({quad}, behind).GetPixel(centre.x, centre.y), kClear));
    quad.material.doubleSided = true;
    EXPECT_TRUE(Near(Draw({quad}, behind).GetPixel(centre.x, centre.y), Colors::White));
}

TEST_F(GlRenderDeviceTest, LitFacesTowardsTheLightAreBrighter) {
    LightSettings light;
    light.direction = {0, 0, 1};  // shining along +Z, onto the cube's face towards the camera
    light.intensity = 1.0f;
    light.ambient = Color(0.2f, 0.2f, 0.2f, 1.0f);
    device().SetLight(light);
    const Bitmap front = Draw({Cube({0, 0, 0}, Colors::White, true)});
    EXPECT_TRUE(Near(front.GetPixel(kWidth / 2, kHeight / 2), Color(1.0f, 1.0f, 1.0f, 1.0f)));
    light.direction = {0, 0, -1};  // from behind: only ambient reaches the visible face
    device().SetLight(light);
    const Bitmap back = Draw({Cube({0, 0, 0}, Colors::White, true)});
    // Ambient light is given in sRGB, so a white face lit by it alone reads back as the same 0.2.
    EXPECT_TRUE(Near(back.GetPixel(kWidth / 2, kHeight / 2), Color(0.2f, 0.2f, 0.2f, 1.0f)));
}

TEST_F(GlRenderDeviceTest, FogSwitchChangesAFarObjectsColour) {
    const Color red(1, 0, 0, 1);
    const Color grey(0.5f, 0.5f, 0.5f, 1.0f);
    FogSettings fog;
    fog.color = grey;
    fog.start = 5.0f;
    fog.end = 20.0f;
    // Setting the fog does not switch it on: the first frame below must still show plain red.
    device().SetFog(fog);
    DrawItem far = Cube({0, 0, 25}, red);
    // The scale is applied on the right of the translation, so the cube grows around its own
    // centre and stays at z = 25. Its front face is then 28 units from the camera, past the fog's
    // end at 20.
    far.world = glm::scale(far.world, Vec3(4.0f));
    const Bitmap off = Draw({far});
    device().SetFogEnabled(true);
    const Bitmap on = Draw({far});
    const Color near = Draw({Cube({0, 0, -1}, red)}).GetPixel(kWidth / 2, kHeight / 2);  // 4 units away
    EXPECT_TRUE(Near(off.GetPixel(kWidth / 2, kHeight / 2), red));
    EXPECT_TRUE(Near(on.GetPixel(kWidth / 2, kHeight / 2), grey));
    EXPECT_TRUE(Near(near, red));
}

TEST_F(GlRenderDeviceTest, BlendedItemsMixWithWhatIsBehindThem) {
    DrawItem glass = Cube({0, 0, -1}, Color(0, 0, 1, 0.5f));
    // The device has to draw the solid cube before the glass whatever their order in the list;
    // otherwise the glass would mix with the clear colour. Back faces are culled, so the glass is
    // blended once and not twice.
    const Bitmap frame = Draw({glass, Cube({0, 0, 1}, Color(1, 0, 0, 1))});  // glass added first, nearer
    // Blended in linear light: half of each, shown in sRGB.
    const float half = LinearToSrgb(0.5f);
    EXPECT_TRUE(Near(frame.GetPixel(kWidth / 2, kHeight / 2), Color(half, 0, half, 1), 0.04f));
}

// Light and blending happen in linear light and the frame holds sRGB: a mid-grey surface lit at
// half strength is sRGB 0.36, not the 0.25 of lighting sRGB values directly.
TEST_F(GlRenderDeviceTest, ColoursAreLitAndBlendedInLinearLightAndShownInSrgb) {
    const Color grey(0.5f, 0.5f, 0.5f, 1.0f);
    LightSettings halfLight;
    halfLight.direction = {0, 0, 1};
    halfLight.intensity = 0.5f;
    // Without ambient light the lit case depends on the direct light alone.
    halfLight.ambient = halfLight.groundAmbient = Colors::Black;
    // One colour all over, so texture filtering cannot change what is read back.
    Bitmap greyImage(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) greyImage.SetPixel(x, y, grey);
    const TextureId greyTexture = device().CreateTexture(greyImage);
    CameraView black = Camera();
    black.clearColor = Colors::Black;

    struct Case {
        const char* name;
        DrawItem item;
        float expected;
    };
    DrawItem litGrey = Cube({0, 0, 0}, grey, true);
    // White leaves the texture's colour unchanged when the two are multiplied.
    DrawItem texturedWhite = Cube({0, 0, 0}, Colors::White);
    texturedWhite.material.texture = greyTexture;
    DrawItem halfWhite = Cube({0, 0, 0}, Color(1, 1, 1, 0.5f));
    const Case cases[] = {
        {"unlit mid-grey shows as authored", Cube({0, 0, 0}, grey), 0.5f},
        {"lit at half strength", litGrey, LinearToSrgb(SrgbToLinear(0.5f) * 0.5f)},
        {"a mid-grey texture shows as authored", texturedWhite, 0.5f},
        {"half-transparent white over black", halfWhite, LinearToSrgb(0.5f)},
    };
    device().SetLight(halfLight);
    for (const Case& c : cases) {
        const Color pixel = Draw({c.item}, black).GetPixel(kWidth / 2, kHeight / 2);
        EXPECT_NEAR(pixel.r, c.expected, 0.01f) << c.name;
        EXPECT_NEAR(pixel.g, c.expected, 0.01f) << c.name;
    }
    // The expected values come from the conversion helpers themselves, so this ties them to a
    // number worked out by hand: sRGB 0.5 is 0.214 in linear light, half of that is 0.107, and
    // back in sRGB it is about 0.36.
    EXPECT_NEAR(LinearToSrgb(SrgbToLinear(0.5f) * 0.5f), 0.36f, 0.01f);
    device().DestroyTexture(greyTexture);
}

// A cube above a floor, lit from the upper left: its shadow falls on the floor to its right
// (+X), seen from a camera straight above.
class GlShadowTest : public GlRenderDeviceTest {
protected:
    // Three pixels of the floor: one in the shadow, its mirror image on the side towards the
    // light, and one with the same x as the shadow spot but off to the side in z.
    struct Shot {
        Color shadowSpot, litLeft, litFar;
    };

    // The light falls at 45 degrees, so a point at height y casts its shadow y units further
    // right. The cube spans x -0.5 to 0.5 and y 0.5 to 1.5, which gives a shadow from -0.5 + 0.5 =
    // 0 to 0.5 + 1.5 = 2.
    Shot DrawCubeOverFloor(const RenderQuality& quality, bool cubeCasts, bool floorReceives) {
        LightSettings light;
        light.direction = glm::normalize(Vec3(1, -1, 0));
        light.intensity = 1.0f;
        light.ambient = light.groundAmbient = Color(0.3f, 0.3f, 0.3f, 1.0f);
        device().SetLight(light);
        device().SetQuality(quality);
        DrawItem floor;
        floor.mesh = device().PrimitiveMesh(PrimitiveType::Plane);
        floor.material.receiveShadows = floorReceives;
        DrawItem cube = Cube({0, 1, 0}, Colors::White, true);
        cube.material.castShadows = cubeCasts;
        CameraView above = Camera();
        above.position = {0, 10, 0};
        // Pitching by 90 degrees turns the view from +Z to straight down.
        above.rotation = Euler(Vec3(90, 0, 0));
        const Bitmap frame = Draw({floor, cube}, above);
        // Finds the pixel through the same camera that drew the frame, so the spots stay right if
        // the camera or frame size changes.
        const auto at = [&](Vec3 world) {
            const Vec3 screen = WorldToScreenPoint(above, {kWidth, kHeight}, world);
            return frame.GetPixel(int(screen.x), int(screen.y));
        };
        // The shadow spans x 0..2 on the floor; the cube covers x -0.5..0.5 from above.
        return {at({1.4f, 0, 0}), at({-1.4f, 0, 0}), at({1.4f, 0, 2.5f})};
    }

    static RenderQuality WithShadows(int samples) {
        // Starts from the plain settings so that multisampling stays off and only the shadows
        // differ.
        RenderQuality quality = PlainQuality();
        quality.shadows = true;
        quality.shadowMapSize = 1024;
        quality.shadowSamples = samples;
        return quality;
    }
};

TEST_F(GlShadowTest, ACubesShadowDarkensTheFloorWhereTheLightIsBlockedOnly) {
    // The number of samples may soften the shadow's edge but must not change how dark it is
    // inside.
    for (const int samples : {1, 4}) {
        const Shot shot = DrawCubeOverFloor(WithShadows(samples), true, true);
        // The two conversions cancel out to 0.3: a shadow takes away the direct light and leaves
        // the ambient light.
        const float ambientOnly = LinearToSrgb(SrgbToLinear(0.3f));
        EXPECT_NEAR(shot.shadowSpot.r, ambientOnly, 0.03f) << samples << " samples";
        EXPECT_GT(shot.litLeft.r, 0.8f) << samples << " samples";
        EXPECT_NEAR(shot.litFar.r, shot.litLeft.r, 0.02f) << samples << " samples";
    }
}

TEST_F(GlShadowTest, NoShadowWithoutTheSettingACasterOrAReceiver) {
    struct Case {
        const char* name;
        RenderQuality quality;
        bool cubeCasts, floorReceives;
    };
    // Each case takes away one of the three things a shadow needs and keeps the other two.
    const Case cases[] = {
        {"quality without shadows", PlainQuality(), true, true},
        {"the cube casts none", WithShadows(4), false, true},
        {"the floor receives none", WithShadows(4), true, false},
    };
    for (const Case& c : cases) {
        const Shot shot = DrawCubeOverFloor(c.quality, c.cubeCasts, c.floorReceives);
        EXPECT_NEAR(shot.shadowSpot.r, shot.litLeft.r, 0.02f) << c.name;
        // Equal colours alone would also pass if the whole floor were dark, so the spot must be
        // bright as well.
        EXPECT_GT(shot.shadowSpot.r, 0.8f) << c.name;
    }
}

TEST_F(GlShadowTest, ABlobShadowDarkensTheGroundBelowItByItsOpacityAsSeen) {
    DrawItem floor;
    floor.mesh = device().PrimitiveMesh(PrimitiveType::Plane);
    // Unlit, the floor shows plain white, and the blob is the only thing that can darken it.
    floor.material.lit = false;
    CameraView above = Camera();
    above.position = {0, 10, 0};
    above.rotation = Euler(Vec3(90, 0, 0));
    const Color centre =
        Draw({floor, device().BlobShadow({0, 0, 0}, 2.0f, 0.5f)}, above).GetPixel(kWidth / 2, kHeight / 2);
    // Half opacity has to look like half in sRGB. Black blended at 0.5 in linear light would show
    // as about 0.74, so the opacity cannot go into the blend unchanged.
    EXPECT_NEAR(centre.r, 0.5f, 0.03f);
}

// A tilted white square on black: with multisampling its edges get in-between shades.
TEST_F(GlRenderDeviceTest, MultisamplingSmoothsEdgesWhenTheQualityAsksForIt) {
    DrawItem square = Cube({0, 0, 0}, Colors::White);
    // The tilt makes the edges cross pixels at a slant; upright edges could fall exactly between
    // pixels and leave nothing to smooth. The scale is the same on all axes, so its order with the
    // rotation does not matter.
    square.world = glm::rotate(glm::scale(Mat4(1.0f), Vec3(2.5f)), glm::radians(20.0f), Vec3(0, 0, 1));
    CameraView black = Camera();
    black.clearColor = Colors::Black;
    // Sets the sample count, draws the square and counts the pixels that are neither nearly black
    // nor nearly white, which are those only partly covered by it.
    const auto inBetween = [&](int samples) {
        RenderQuality quality = PlainQuality();
        quality.msaaSamples = samples;
        device().SetQuality(quality);
        const Bitmap frame = Draw({square}, black);
        int count = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) count += frame.GetPixel(x, y).r > 0.1f && frame.GetPixel(x, y).r < 0.9f;
        return count;
    };
    EXPECT_EQ(inBetween(0), 0);
    // Read straight after its own draw, because the next call to inBetween changes the setting.
    EXPECT_EQ(device().MsaaSamples(), 0);
    EXPECT_GT(inBetween(4), 40);
    EXPECT_EQ(device().MsaaSamples(), 4);
}

TEST_F(GlRenderDeviceTest, CamerasDrawInOrderIntoTheirViewports) {
    device().BeginFrame({kWidth, kHeight}, kClear);
    CameraView overlayCamera = Camera();
    // This camera is added first but has to draw last. Drawn the other way round, the full-frame
    // camera would clear away the green cube.
    overlayCamera.order = 1;
    overlayCamera.viewport = {0.5f, 0.0f, 0.5f, 1.0f};
    // Keeps the first camera's picture but drops its depth, so the red cube cannot hide the green
    // one.
    overlayCamera.clear = CameraClear::Depth;
    device().AddCamera(overlayCamera).items.push_back(Cube({0, 0, 0}, Color(0, 1, 0, 1)));
    device().AddCamera(Camera()).items.push_back(Cube({0, 0, 0}, Color(1, 0, 0, 1)));
    device().EndFrame();
    const Bitmap frame = device().ReadPixels({0, 0, kWidth, kHeight});
    // Two pixels left of the overlay's viewport, where the red cube in the middle of the frame is
    // still uncovered.
    EXPECT_TRUE(Near(frame.GetPixel(kWidth / 2 - 2, kHeight / 2), Color(1, 0, 0, 1)));
    // The centre of the right half, which is where the overlay camera's view axis lands.
    EXPECT_TRUE(Near(frame.GetPixel(kWidth * 3 / 4, kHeight / 2), Color(0, 1, 0, 1)));
}

TEST_F(GlRenderDeviceTest, ChineseTextDrawsInsideItsRectOnly) {
    auto font = Font::Load("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    if (!font) GTEST_SKIP() << "CJK font not installed";
    const RectF rect{20, 40, 120, 40};
    device().BeginFrame({kWidth, kHeight}, Colors::Black);
    OverlayText text;
    // The text holds a plain pointer, so the font has to outlive the frame; the local variable
    // above sees to that.
    text.font = font.get();
    text.text = "提示: 哦 不!";
    text.rect = rect;
    text.style.size = 18;
    text.style.horizontal = HorizontalAlign::Center;
    text.style.vertical = VerticalAlign::Middle;
    device().AddOverlay(text);
    device().EndFrame();
    const Bitmap frame = device().ReadPixels({0, 0, kWidth, kHeight});
    int inside = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool lit = frame.GetPixel(x, y).r > 0.1f;
            (rect.Contains(Vec2(x + 0.5f, y + 0.5f)) ? inside : outside) += lit;
        }
    }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
    // The text has eight characters, but its two spaces draw nothing and are not counted.
    EXPECT_EQ(device().LastStats().overlayGlyphs, 6);
}

TEST_F(GlRenderDeviceTest, OverlayQuadsAreClippedAndTextured) {
    Bitmap checker(2, 1);
    checker.SetPixel(0, 0, Color(1, 1, 0, 1));
    checker.SetPixel(1, 0, Color(0, 1, 1, 1));
    TextureOptions options;
    // Without smoothing each texel fills a flat block 40 pixels wide: yellow for x 0 to 39 and
    // cyan for 40 to 79.
    options.smooth = false;
    const TextureId texture = device().CreateTexture(checker, options);
    device().BeginFrame({kWidth, kHeight}, Colors::Black);
    OverlayQuad quad;
    quad.rect = {0, 0, 80, 40};
    quad.texture = texture;
    device().AddOverlay(quad);
    OverlayQuad clipped;
    clipped.rect = {0, 60, 160, 60};
    // Cuts the 160 wide quad down to its first 40 columns, so x = 20 is drawn while x = 100,
    // inside the rect but outside the clip, stays black.
    clipped.clip = {0, 60, 40, 60};
    device().AddOverlay(clipped);
    device().EndFrame();
    const Bitmap frame = device().ReadPixels({0, 0, kWidth, kHeight});
    EXPECT_TRUE(Near(frame.GetPixel(10, 20), Color(1, 1, 0, 1)));  // left texel
    EXPECT_TRUE(Near(frame.GetPixel(70, 20), Color(0, 1, 1, 1)));  // right texel
    EXPECT_TRUE(Near(frame.GetPixel(20, 90), Colors::White));
    EXPECT_TRUE(Near(frame.GetPixel(100, 90), Colors::Black));
    device().DestroyTexture(texture);
}

TEST_F(GlRenderDeviceTest, CapturedFrameIsWrittenAsPngAndReadsBackTopRowFirst) {
    device().BeginFrame({kWidth, kHeight}, Colors::Black);
    OverlayQuad top;
    top.rect = {0, 0, float(kWidth), 10};
    top.color = Color(1, 0, 0, 1);
    device().AddOverlay(top);
    device().EndFrame();
    s_window->Present();  // the capture reads the device's own target, still there after presenting
    // The red strip fills rows 0 to 9 and the rest is black, so a capture stored upside down would
    // swap the colours of the two rows checked below.
    const Bitmap shot = device().ReadPixels({0, 0, kWidth, 20});
    const auto path = (std::filesystem::temp_directory_path() / "tromble_gl_capture.png").string();
    ASSERT_TRUE(shot.WritePng(path));
    const Bitmap read = Bitmap::Load(path);
    std::filesystem::remove(path);
    // Stops here if loading failed, before pixels are read from an empty bitmap.
    ASSERT_EQ(read.Width(), kWidth);
    ASSERT_EQ(read.Height(), 20);
    EXPECT_TRUE(Near(read.GetPixel(5, 2), Color(1, 0, 0, 1)));
    EXPECT_TRUE(Near(read.GetPixel(5, 15), Colors::Black));
    // The caller owns the captured texture and has to destroy it.
    const TextureId texture = device().CaptureTexture({0, 0, 16, 16});
    EXPECT_EQ(device().TextureSize(texture), IVec2(16, 16));
    device().DestroyTexture(texture);
}

TEST_F(GlRenderDeviceTest, BillboardsLinesAndWorldTextDraw) {
    // A missing font does not skip this test; it only leaves out the label and the checks on it.
    auto font = Font::Load("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    device().BeginFrame({kWidth, kHeight}, Colors::Black);
    CameraPass& pass = device().AddCamera(Camera());
    // Camera() clears to kClear, whose green and blue would show behind the shapes, so this pass
    // gets its own black background.
    pass.camera.clearColor = Colors::Black;
    Billboard particle;
    particle.position = {-1.5f, 0, 0};
    particle.color = Color(1, 0, 0, 1);
    pass.billboards.push_back({TextureId::None, false, {particle}});
    pass.lines.push_back({{{-2, -1.5f, 0}, {2, -1.5f, 0}}, 0.3f, Color(0, 1, 0, 1)});
    WorldText label;
    label.font = font.get();
    label.text = "不";
    label.world = glm::translate(Mat4(1.0f), Vec3(1.5f, 0, 0));
    label.height = 1.5f;
    if (font) pass.texts.push_back(label);
    device().EndFrame();
    const Bitmap frame = device().ReadPixels({0, 0, kWidth, kHeight});
    // The pass's camera differs from Camera() in its clear colour only, so both project points to
    // the same pixels.
    const Vec3 billboard = WorldToScreenPoint(Camera(), {kWidth, kHeight}, {-1.5f, 0, 0});
    const Vec3 line = WorldToScreenPoint(Camera(), {kWidth, kHeight}, {0, -1.5f, 0});
    EXPECT_TRUE(Near(frame.GetPixel(int(billboard.x), int(billboard.y)), Color(1, 0, 0, 1)));
    EXPECT_TRUE(Near(frame.GetPixel(int(line.x), int(line.y)), Color(0, 1, 0, 1)));
    if (font) {
        // Counts pixels that are strong in both red and green. The green line reaches into this
        // part of the frame too, but it has no red and so is not taken for text.
        int lit = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = kWidth * 5 / 8; x < kWidth; ++x)
                lit += frame.GetPixel(x, y).r > 0.5f && frame.GetPixel(x, y).g > 0.5f;
        EXPECT_GT(lit, 20);
        EXPECT_EQ(device().LastStats().worldGlyphs, 1);
    }
}

}  // namespace
}  // namespace engine
