// The render system builds frames from the World's components: passes per enabled camera in
// depth order, items from active enabled renderers within the culling mask, hooks around each
// pass, fog and light from the scene's settings.
#include <gtest/gtest.h>

#include <glm/ext/matrix_transform.hpp>

#include "RenderSceneFixture.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Font.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {
namespace {

// A renderer that records when it is asked to draw, to see where that happens in the frame.
struct ProbeRenderer : Renderer {
    // Borrowed from the test. It must be set before a frame runs, because Submit uses it without a
    // null check.
    std::vector<std::string>* log = nullptr;
    // Adds nothing to the pass, so each entry in the log stands for one call.
    void Submit(RenderResources&, CameraPass&) override { log->push_back("submit"); }
};

using RenderSystemTest = RenderSceneFixture;

TEST_F(RenderSystemTest, ACameraSeesEachCubeAtItsTransformWithItsMaterial) {
    AddCamera("Main");
    MeshRenderer* red = AddCube("Red", Vec3(1, 2, 3), Color(1, 0, 0, 1));
    // With rotation and scale as well as a position, the matrix comparison below covers the full
    // transform, not just the translation.
    red->transform().SetEulerAngles(Vec3(0, 90, 0));
    red->transform().SetLocalScale(Vec3(2.0f));
    red->material.textureOffset = Vec2(0.25f, 0.5f);
    AddCube("Blue", Vec3(-1, 0, 0), Color(0, 0, 1, 1));

    const FrameData& frame = Frame();
    ASSERT_EQ(frame.passes.size(), 1u);
    const CameraPass& pass = frame.passes[0];
    ASSERT_EQ(pass.items.size(), 2u);
    EXPECT_EQ(frame.size, IVec2(kScreenWidth, kScreenHeight));
    EXPECT_EQ(pass.camera.position, Vec3(0, 0, -10));
    EXPECT_EQ(pass.items[0].mesh, device.PrimitiveMesh(PrimitiveType::Cube));
    EXPECT_EQ(pass.items[0].world, red->transform().localToWorldMatrix());
    EXPECT_EQ(pass.items[0].material.color, Color(1, 0, 0, 1));
    EXPECT_EQ(pass.items[0].material.textureOffset, Vec2(0.25f, 0.5f));
    EXPECT_EQ(pass.items[1].material.color, Color(0, 0, 1, 1));
    // Matrices are stored by column, and column 3 holds the translation.
    EXPECT_EQ(Vec3(pass.items[1].world[3]), Vec3(-1, 0, 0));
    EXPECT_EQ(device.LastStats().meshes, 2);
    EXPECT_EQ(system().Stats().framesRendered, 1);
}

TEST_F(RenderSystemTest, InactiveDisabledAndUnnamedMeshesAreNotDrawn) {
    AddCamera("Main");
    AddCube("Shown", Vec3(0, 0, 0));
    // This switches off the whole object, while the next line switches off just the renderer
    // component; either must keep the cube out of the pass.
    AddCube("Hidden")->gameObject().SetActive(false);
    AddCube("Disabled")->SetEnabled(false);
    GameObject* parent = world.CreateGameObject("Parent");
    MeshRenderer* child = AddCube("Child");
    // The child stays active itself and is hidden through its parent, which is deactivated on the
    // next line.
    child->transform().SetParent(&parent->transform());
    parent->SetActive(false);
    // An empty mesh name means there is nothing to draw, even though the renderer is active and
    // enabled.
    AddCube("NoMesh")->mesh.clear();

    EXPECT_EQ(Frame().passes[0].items.size(), 1u);

    // Reactivating the parent brings the child back without touching it: Shown plus Child makes 2.
    parent->SetActive(true);
    EXPECT_EQ(Frame().passes[0].items.size(), 2u);
}

TEST_F(RenderSystemTest, CullingMaskLeavesOutOtherLayers) {
    Camera* ui = AddCamera("UiCamera");
    ui->cullingMask = LayerMask::Of(5);
    AddCube("World", Vec3(0, 0, 0));
    AddCube("Button", Vec3(0, 1, 0))->gameObject().SetLayer(5);
    // All bits but bit 5, the exact complement of the first camera's mask, so each cube belongs to
    // one camera. Both cameras have depth 0, and the checks below expect the one added first to
    // draw first.
    AddCamera("WorldCamera")->cullingMask.value = ~(1u << 5);

    const FrameData& frame = Frame();
    ASSERT_EQ(frame.passes.size(), 2u);
    ASSERT_EQ(frame.passes[0].items.size(), 1u);
    EXPECT_EQ(Vec3(frame.passes[0].items[0].world[3]), Vec3(0, 1, 0));
    ASSERT_EQ(frame.passes[1].items.size(), 1u);
    EXPECT_EQ(Vec3(frame.passes[1].items[0].world[3]), Vec3(0, 0, 0));
    // The count runs over the passes of the frame: each camera leaves out one cube, 1 + 1 = 2.
    EXPECT_EQ(system().Stats().drawablesCulled, 2);
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderAndDisabledOnesNotAtAll) {
    // Each camera has its own z so that a pass can be traced back to it. The cameras are added out
    // of depth order, and the disabled one has a depth that would put it between two others.
    AddCamera("Front", Vec3(0, 0, -1), 5.0f);
    AddCamera("Back", Vec3(0, 0, -2), -1.0f);
    AddCamera("Marker", Vec3(0, 0, -3), 0.0f)->SetEnabled(false);
    AddCamera("Middle", Vec3(0, 0, -4), 1.0f);

    const FrameData& frame = Frame();
    ASSERT_EQ(frame.passes.size(), 3u);
    // Depths -1, 1 and 5 in rising order belong to the cameras at z -2, -4 and -1.
    EXPECT_EQ(frame.passes[0].camera.position.z, -2.0f);
    EXPECT_EQ(frame.passes[1].camera.position.z, -4.0f);
    EXPECT_EQ(frame.passes[2].camera.position.z, -1.0f);
    EXPECT_EQ(system().Stats().cameras, 3);
}

TEST_F(RenderSystemTest, CameraSettingsReachTheView) {
    Camera* camera = AddCamera("Main");
    camera->orthographic = true;
    camera->orthographicSize = 3.0f;
    camera->fieldOfView = 40.0f;
    camera->clearFlags = CameraClearFlags::Depth;
    camera->rect = {0.0f, 0.0f, 0.5f, 0.25f};  // the bottom-left corner
    camera->transform().SetEulerAngles(Vec3(0, 90, 0));

    const CameraView& view = Frame().passes[0].camera;
    EXPECT_EQ(view.projection, ProjectionType::Orthographic);
    EXPECT_EQ(view.orthographicSize, 3.0f);
    EXPECT_EQ(view.fieldOfView, 40.0f);
    EXPECT_EQ(view.clear, CameraClear::Depth);
    // The camera's rect counts y from the bottom and the device from the top: 1 - (0 + 0.25) =
    // 0.75, with the height unchanged.
    EXPECT_NEAR(view.viewport.y, 0.75f, 1e-6f);  // top-left origin on the device
    EXPECT_NEAR(view.viewport.height, 0.25f, 1e-6f);
    // A turn of 90 degrees about Y takes the forward axis from +Z to +X. The comparison has a
    // tolerance because the rotation is computed in floating point.
    EXPECT_NEAR(glm::distance(view.Forward(), Vec3(1, 0, 0)), 0.0f, 1e-5f);
}

TEST_F(RenderSystemTest, HooksRunAroundEachCamerasPass) {
    std::vector<std::string> log;
    Camera* first = AddCamera("First", Vec3(0.0f), 0.0f);
    Camera* second = AddCamera("Second", Vec3(0.0f), 1.0f);
    // Declared after the log that the hooks write to, so the subscriptions are destroyed before
    // it.
    std::vector<Subscription> hooks;
    for (Camera* camera : {first, second}) {
        hooks.push_back(camera->onPreRender.Subscribe([&log](Camera& c) { log.push_back("pre " + c.name()); }));
        hooks.push_back(camera->onPostRender.Subscribe([&log](Camera& c) { log.push_back("post " + c.name()); }));
    }
    // One probe serves both cameras: it is submitted once in each pass, so its entry must fall
    // between that camera's own pre and post entries.
    world.CreateGameObject("Probe")->AddComponent<ProbeRenderer>()->log = &log;

    Frame();
    EXPECT_EQ(log,
              (std::vector<std::string>{"pre First", "submit", "post First", "pre Second", "submit", "post Second"}));
}

TEST_F(RenderSystemTest, AHookCanTurnFogOffForOneCameraOnly) {
    RenderSettings::SetFog(true);
    // A distinct end distance shows that the first pass took its fog values from the settings, not
    // just the on switch.
    RenderSettings::Values().fogEndDistance = 50.0f;
    AddCamera("Game", Vec3(0.0f), 0.0f);
    Camera* menu = AddCamera("Menu", Vec3(0.0f), 1.0f);
    bool saved = false;
    // Both hooks share the saved flag by reference: this one stores the current state before
    // switching fog off, and the post-render hook puts it back. It works because a pass takes its
    // fog from the settings after its pre-render hook has run.
    const Subscription before = menu->onPreRender.Subscribe([&saved](Camera&) {
        saved = RenderSettings::fog();
        RenderSettings::SetFog(false);
    });
    const Subscription after = menu->onPostRender.Subscribe([&saved](Camera&) { RenderSettings::SetFog(saved); });
    // A third camera after the menu shows that the fog is back in time for the next pass, not
    // merely at the end of the frame.
    AddCamera("Overlay", Vec3(0.0f), 2.0f);

    const FrameData& frame = Frame();
    ASSERT_EQ(frame.passes.size(), 3u);
    EXPECT_TRUE(frame.passes[0].fog.enabled);
    EXPECT_EQ(frame.passes[0].fog.end, 50.0f);
    EXPECT_FALSE(frame.passes[1].fog.enabled);
    EXPECT_TRUE(frame.passes[2].fog.enabled);
    // The setting itself must also be restored once the frame is done, or the next frame would
    // start without fog.
    EXPECT_TRUE(RenderSettings::fog());
}

TEST_F(RenderSystemTest, TheFirstLightLightsTheSceneWithTheSettingsAmbient) {
    AddCamera("Main");
    RenderSettings::Values().ambientLight = Color(0.1f, 0.2f, 0.3f, 1.0f);
    GameObject* sun = world.CreateGameObject("Sun");
    // A light shines along its forward axis, and 90 degrees about X turns +Z into -Y.
    sun->transform().SetEulerAngles(Vec3(90, 0, 0));  // straight down
    Light* light = sun->AddComponent<Light>();
    light->color = Color(1, 0.5f, 0, 1);
    light->intensity = 2.0f;

    // This is a reference into the frame data, so its checks come before the next call to Frame.
    const LightSettings& lit = Frame().light;
    EXPECT_NEAR(glm::distance(lit.direction, Vec3(0, -1, 0)), 0.0f, 1e-5f);
    EXPECT_EQ(lit.color, Color(1, 0.5f, 0, 1));
    EXPECT_EQ(lit.intensity, 2.0f);
    EXPECT_EQ(lit.ambient, Color(0.1f, 0.2f, 0.3f, 1.0f));

    light->SetEnabled(false);
    // With its one light disabled the scene falls back to the intensity of a default LightSettings
    // rather than keeping the sun's 2.
    EXPECT_EQ(Frame().light.intensity, LightSettings{}.intensity);
}

TEST_F(RenderSystemTest, WithoutADeviceNothingIsDrawnAndNoHookRuns) {
    bool called = false;
    const Subscription hook = AddCamera("Main")->onPreRender.Subscribe([&called](Camera&) { called = true; });
    AddCube("Cube");
    // Takes away the device that the fixture's constructor attached.
    system().SetDevice(nullptr);
    // Steps the world directly, because Frame would go on to read the last frame of a device that
    // has drawn none.
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(called);
    EXPECT_EQ(device.FramesDrawn(), 0);
}

TEST_F(RenderSystemTest, TheOverlayHookDrawsAfterTheCameras) {
    AddCamera("Main");
    // Starts at zero so that a hook that never ran would fail the size check below.
    IVec2 seen{0};
    system().SetOverlayHook([&seen](RenderDevice& target, IVec2 screen) {
        seen = screen;
        OverlayQuad quad;
        quad.rect = {0, 0, 10, 10};
        target.AddOverlay(quad);
    });
    const FrameData& frame = Frame();
    EXPECT_EQ(seen, IVec2(kScreenWidth, kScreenHeight));
    EXPECT_EQ(frame.overlay.size(), 1u);
}

TEST_F(RenderSystemTest, LinesSpritesTextsAndShadowsFillTheirPartsOfThePass) {
    AddCamera("Main");
    GameObject* lineObject = world.CreateGameObject("Rope");
    // The line's points are in world space unless told otherwise, so this offset of 10 must not
    // appear in the pass.
    lineObject->transform().SetPosition(Vec3(10, 0, 0));
    auto* line = lineObject->AddComponent<LineRenderer>();
    line->SetPositions({Vec3(0, 0, 0), Vec3(0, 1, 0)});
    line->width = 0.3f;
    line->color = Color(0, 1, 0, 1);
    auto* localLine = world.CreateGameObject("Band")->AddComponent<LineRenderer>();
    localLine->transform().SetPosition(Vec3(0, 5, 0));
    // Now the points go through the object's transform: (1, 0, 0) with the object at (0, 5, 0)
    // gives (1, 5, 0).
    localLine->useWorldSpace = false;
    localLine->SetPositions({Vec3(1, 0, 0), Vec3(2, 0, 0)});

    // No image is set, yet a quad is still expected, drawn in the sprite's colour.
    auto* sprite = world.CreateGameObject("Sprite")->AddComponent<SpriteRenderer>();
    sprite->size = Vec2(2, 3);
    sprite->flipX = true;
    sprite->color = Color(1, 1, 0, 0.5f);

    // The font may not be installed where the test runs. The text item is expected either way, and
    // the glyph count is checked only when the font loaded.
    auto font = Font::Load("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    auto* label = world.CreateGameObject("Label")->AddComponent<TextMesh>();
    label->text = "提示";
    label->font = font;
    label->anchor = TextAnchor::LowerRight;
    label->characterSize = 0.5f;

    GameObject* feet = world.CreateGameObject("Shadow");
    feet->transform().SetPosition(Vec3(3, 1, 0));
    auto* shadow = feet->AddComponent<BlobShadow>();
    // The disc goes this far below the object: y 1 - 1 = 0, the ground under the feet.
    shadow->heightOffset = 1.0f;
    shadow->radius = 0.7f;

    const CameraPass& pass = Frame().passes[0];
    ASSERT_EQ(pass.lines.size(), 2u);
    EXPECT_EQ(pass.lines[0].points, (std::vector<Vec3>{Vec3(0, 0, 0), Vec3(0, 1, 0)}));
    EXPECT_EQ(pass.lines[0].width, 0.3f);
    EXPECT_EQ(pass.lines[0].color, Color(0, 1, 0, 1));
    EXPECT_EQ(pass.lines[1].points, (std::vector<Vec3>{Vec3(1, 5, 0), Vec3(2, 5, 0)}));

    ASSERT_EQ(pass.items.size(), 2u);  // the sprite quad and the shadow disc
    const DrawItem& quad = pass.items[0];
    EXPECT_EQ(quad.mesh, device.PrimitiveMesh(PrimitiveType::Quad));
    // Columns 0 and 1 are the quad's x and y axes in the world, so their lengths are the sprite's
    // width and height.
    EXPECT_EQ(Vec3(quad.world[0]), Vec3(2, 0, 0));
    EXPECT_EQ(Vec3(quad.world[1]), Vec3(0, 3, 0));
    EXPECT_EQ(quad.material.color, Color(1, 1, 0, 0.5f));
    EXPECT_TRUE(quad.material.Blended());
    // A scale of -1 with an offset of 1 maps u to 1 - u, so u = 0.25 samples 0.75. The flip is
    // done in texture space and the quad's matrix stays unmirrored.
    EXPECT_EQ(quad.material.textureScale.x, -1.0f);
    EXPECT_EQ(quad.material.textureOffset.x, 1.0f);
    const DrawItem& disc = pass.items[1];
    EXPECT_NEAR(disc.world[3].x, 3.0f, 1e-5f);
    EXPECT_NEAR(disc.world[3].y, 0.0f, 0.05f);  // lifted a hair above the ground
    EXPECT_EQ(disc.material.texture, device.BlobShadowTexture());

    ASSERT_EQ(pass.texts.size(), 1u);
    EXPECT_EQ(pass.texts[0].text, "提示");
    // The text's height comes from characterSize, and the single anchor value is split into a
    // horizontal and a vertical alignment.
    EXPECT_EQ(pass.texts[0].height, 0.5f);
    EXPECT_EQ(pass.texts[0].horizontal, HorizontalAlign::Right);
    EXPECT_EQ(pass.texts[0].vertical, VerticalAlign::Bottom);
    if (font) {
        // Two characters, one glyph each.
        EXPECT_EQ(device.LastStats().worldGlyphs, 2);
    }
}

TEST_F(RenderSystemTest, RenderersExposeTheirColourToClips) {
    // Pairs a renderer with a way to find its colour in the pass, since meshes and lines end up in
    // different lists. The lambdas capture nothing, which lets them convert to plain function
    // pointers.
    struct Case {
        Renderer* renderer;
        Color (*drawn)(const CameraPass&);
    };
    AddCamera("Main");
    auto* cube = AddCube("Cube");
    auto* line = world.CreateGameObject("Line")->AddComponent<LineRenderer>();
    line->SetPositions({Vec3(0.0f), Vec3(1.0f)});
    const Case cases[] = {
        {cube, [](const CameraPass& pass) { return pass.items[0].material.color; }},
        {line, [](const CameraPass& pass) { return pass.lines[0].color; }},
    };
    for (const Case& c : cases) {
        // The colour is set and read through the base interface, so the loop needs no knowledge of
        // where a renderer type stores it.
        AnimatedColor& animated = *c.renderer;
        animated.SetAnimatedColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
        EXPECT_EQ(animated.GetAnimatedColor(), Color(0.2f, 0.4f, 0.6f, 1.0f));
        // Runs a new frame for each case, so the colour set just above is the one drawn.
        EXPECT_EQ(c.drawn(Frame().passes[0]), Color(0.2f, 0.4f, 0.6f, 1.0f)) << c.renderer->name();
    }
}

TEST_F(RenderSystemTest, MeshBoundsFollowTheTransform) {
    MeshRenderer* cube = AddCube("Cube", Vec3(1, 2, 3));
    cube->transform().SetLocalScale(Vec3(2, 4, 6));
    const Bounds box = cube->bounds();
    EXPECT_NEAR(glm::distance(box.center, Vec3(1, 2, 3)), 0.0f, 1e-5f);
    // Extents are half sizes: half of the scale (2, 4, 6) is (1, 2, 3) for a cube with sides of 1.
    EXPECT_NEAR(glm::distance(box.extents, Vec3(1, 2, 3)), 0.0f, 1e-5f);
    cube->transform().SetEulerAngles(Vec3(0, 90, 0));  // x and z swap
    // No frame is run between the turn and this call, so the bounds must follow the transform at
    // once.
    EXPECT_NEAR(glm::distance(cube->bounds().extents, Vec3(3, 2, 1)), 0.0f, 1e-4f);
}

TEST_F(RenderSystemTest, AnUnknownMeshIsReportedOnceAndSkipped) {
    AddCamera("Main");
    // Replaces the name that AddCube set before a frame has had the chance to resolve it.
    AddCube("Odd")->mesh = "models/DoesNotExist";
    ScopedLogCapture log(LogLevel::Error);
    Frame();
    Frame();
    // This is the third frame with the same unknown mesh, yet the log must still hold just the two
    // errors of the first report.
    EXPECT_TRUE(Frame().passes[0].items.empty());
    EXPECT_EQ(log.CountAt(LogLevel::Error), 2);  // the missing asset, and that the mesh is not drawn
}

TEST_F(RenderSystemTest, ASceneFileSetsRenderSettingsAndComponentFields) {
    // Colours appear here both as hex text and as lists of three numbers; the checks below expect
    // an alpha of 1 from either form.
    const Json scene = SceneLoader::Parse(R"({
      "settings": {"render": {"fog": true, "fogColor": "#FF0000", "fogStartDistance": 5, "fogEndDistance": 40,
                              "ambientLight": [0.5, 0.5, 0.5]}},
      "objects": [
        {"name": "Cam", "tag": "MainCamera", "position": [0, 1, -5], "components": [
          {"type": "Camera", "fieldOfView": 35, "depth": 2, "clearFlags": "SolidColor",
           "backgroundColor": "#00FF00", "rect": [0, 0, 1, 0.5], "cullingMask": ["Default"]}]},
        {"name": "Box", "components": [
          {"type": "MeshRenderer", "mesh": "Sphere", "material": {"color": [0, 0, 1], "lit": false,
                                                                 "textureScale": [2, 2]}}]}
      ]})",
                                          "test");
    ScopedLogCapture log(LogLevel::Warning);
    ASSERT_TRUE(SceneLoader::BuildScene(world, scene, "test"));
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;

    const FrameData& frame = Frame();
    ASSERT_EQ(frame.passes.size(), 1u);
    const CameraPass& pass = frame.passes[0];
    EXPECT_TRUE(pass.fog.enabled);
    EXPECT_EQ(pass.fog.color, Color(1, 0, 0, 1));
    EXPECT_EQ(pass.fog.start, 5.0f);
    EXPECT_EQ(pass.fog.end, 40.0f);
    EXPECT_EQ(frame.light.ambient, Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(pass.camera.fieldOfView, 35.0f);
    EXPECT_EQ(pass.camera.clearColor, Color(0, 1, 0, 1));
    // The rect covers the lower half of the screen, so counted from the top it starts at 1 - (0 +
    // 0.5) = 0.5.
    EXPECT_NEAR(pass.camera.viewport.y, 0.5f, 1e-6f);
    ASSERT_EQ(pass.items.size(), 1u);
    EXPECT_EQ(pass.items[0].mesh, device.PrimitiveMesh(PrimitiveType::Sphere));
    EXPECT_EQ(pass.items[0].material.color, Color(0, 0, 1, 1));
    EXPECT_FALSE(pass.items[0].material.lit);
    EXPECT_EQ(pass.items[0].material.textureScale, Vec2(2, 2));
    // Stops the test here if no camera was made, since the next line uses the pointer.
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_EQ(Camera::main()->depth, 2.0f);
}

TEST_F(RenderSystemTest, QualitySettingsComeFromTheSceneAndTheDeviceGetsTheOneForItsKind) {
    const Json scene = SceneLoader::Parse(R"({
      "settings": {"render": {"fullQuality": {"msaaSamples": 8, "shadowMapSize": 4096},
                              "lightQuality": {"shadows": true, "shadowMapSize": 512, "shadowDistance": 12}}},
      "objects": [{"name": "Cam", "components": [{"type": "Camera"}]}]})",
                                          "test");
    ScopedLogCapture log(LogLevel::Warning);
    ASSERT_TRUE(SceneLoader::BuildScene(world, scene, "test"));
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;

    Frame();  // the null device is no software rasteriser: full quality
    EXPECT_EQ(system().ChosenQuality(), QualityLevel::Full);
    EXPECT_EQ(device.Quality().msaaSamples, 8);
    EXPECT_EQ(device.Quality().shadowMapSize, 4096);
    // The scene's fullQuality block does not name shadows, so this value is the default of the
    // full setting.
    EXPECT_TRUE(device.Quality().shadows);
    EXPECT_EQ(device.MsaaSamples(), 0);  // it draws nothing, so it never multisamples

    // Overrides the choice made from the kind of device; the new setting reaches the device with
    // the next frame.
    system().ForceQuality(QualityLevel::Light);
    Frame();
    EXPECT_TRUE(device.Quality().shadows);
    EXPECT_EQ(device.Quality().shadowMapSize, 512);
    EXPECT_EQ(device.Quality().shadowDistance, 12.0f);
    EXPECT_EQ(device.Quality().msaaSamples, 0);  // not named: the light setting's default
}

TEST_F(RenderSystemTest, TheLightQualityByDefaultDrawsNeitherShadowMapNorMultisamples) {
    AddCamera("Main");
    system().ForceQuality(QualityLevel::Light);
    Frame();
    // Taken as a copy, because the next frame gives the device another quality and the two are
    // compared afterwards.
    const RenderQuality light = device.Quality();
    // An empty value ends the override, and the system chooses by device again.
    system().ForceQuality(std::nullopt);
    Frame();
    const RenderQuality full = device.Quality();
    EXPECT_FALSE(light.shadows);
    EXPECT_TRUE(full.shadows);
    EXPECT_EQ(light.msaaSamples, 0);
    EXPECT_GT(full.msaaSamples, 1);
    // Switched on by a scene, the light setting's shadows are cheaper.
    EXPECT_LT(light.shadowMapSize, full.shadowMapSize);
    EXPECT_LT(light.shadowSamples, full.shadowSamples);
}

// A figure whose blob shadow was made as its child casts no shadow-map shadow, so the two never
// double up; other objects cast.
TEST_F(RenderSystemTest, ObjectsUnderABlobShadowsParentCastNoMapShadow) {
    AddCamera("Main");
    GameObject* figure = world.CreateGameObject("Figure");
    MeshRenderer* body = AddCube("Body");
    body->transform().SetParent(&figure->transform(), false);
    GameObject* shadow = world.CreateGameObject("Shadow");
    shadow->transform().SetParent(&figure->transform(), false);
    auto* blob = shadow->AddComponent<BlobShadow>();
    MeshRenderer* crate = AddCube("Crate", Vec3(3, 0, 0));
    // Runs a new frame on each call, so changes made just before it count. The item is found by
    // exact position, so the objects asked about must stand in different places: the body at the
    // origin, the crate at x = 3.
    const auto casts = [&](const MeshRenderer* renderer) {
        for (const DrawItem& item : Frame().passes.at(0).items) {
            if (Vec3(item.world[3]) == renderer->transform().position()) return item.material.castShadows;
        }
        // Without this failure, a body that was not drawn at all would return false and pass the
        // checks that expect no shadow.
        ADD_FAILURE() << "not drawn";
        return false;
    };
    EXPECT_FALSE(casts(body));
    EXPECT_TRUE(casts(crate));
    shadow->transform().SetParent(nullptr, true);  // detached to trail the figure: still its blob
    EXPECT_FALSE(casts(body));
    // With the blob disabled there is nothing to double up with, so the body must cast into the
    // shadow map again.
    blob->SetEnabled(false);
    EXPECT_TRUE(casts(body));
}

TEST_F(RenderSystemTest, BadRenderContentIsReportedAndTheRestLoads) {
    const Json scene = SceneLoader::Parse(R"({
      "settings": {"render": {"fog": "yes", "fogEndDistance": 70}},
      "objects": [{"name": "Cam", "components": [{"type": "Camera", "clearFlags": "Sky", "rect": [0, 1]}]}]})",
                                          "bad");
    ScopedLogCapture log(LogLevel::Error);
    SceneLoader::BuildScene(world, scene, "bad");
    // One error for each bad value: fog given as text, the unknown clear flag and a rect of two
    // numbers.
    EXPECT_EQ(log.CountAt(LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains("unknown enum member \"Sky\""));
    EXPECT_FALSE(RenderSettings::fog());
    // This field stands beside the bad fog value in the same block, so one bad field must not stop
    // its neighbours from loading.
    EXPECT_EQ(RenderSettings::Values().fogEndDistance, 70.0f);
    ASSERT_NE(Camera::main(), nullptr);
    // The camera is still built, and its unreadable rect keeps the default full width.
    EXPECT_EQ(Camera::main()->rect.width, 1.0f);
}

TEST_F(RenderSystemTest, MainIsTheFirstTaggedEnabledCameraElseTheFirstEnabled) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = AddCamera("First");
    Camera* second = AddCamera("Second");
    EXPECT_EQ(Camera::main(), first);
    // A tag outranks the order of creation: the second camera takes over from the untagged first.
    second->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), second);
    Camera* third = AddCamera("Third");
    third->gameObject().SetTag("MainCamera");
    // Among tagged cameras the earlier one stays main, so adding a third changes nothing.
    EXPECT_EQ(Camera::main(), second);
    second->SetEnabled(false);
    EXPECT_EQ(Camera::main(), third);
    // Deactivating the object counts like disabling the camera. With both tagged cameras out, the
    // choice falls back to the first enabled one.
    third->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    // The list leaves out the disabled second camera and the third, whose object is inactive.
    EXPECT_EQ(Camera::AllCameras(), std::vector<Camera*>{first});
}

TEST_F(RenderSystemTest, AnUnloadedSceneTakesItsRenderSettingsWithIt) {
    RenderSettings::SetFog(true);
    // Calls the system's unload notice directly with the active scene's id; the scene itself is
    // not unloaded here.
    system().SceneUnloaded(world.ActiveSceneId());
    EXPECT_FALSE(RenderSettings::fog());
}

}  // namespace
}  // namespace engine
