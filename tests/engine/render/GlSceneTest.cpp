// A scene of components drawn by the OpenGL device through the render system.
#include <gtest/gtest.h>

#include "SharedGlContext.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

// Compares all four channels, alpha included, and one channel out of tolerance is enough to fail.
// The default of 0.03 is a little under 8 steps of an 8-bit channel, which leaves room for
// rounding in the framebuffer.
bool Near(Color a, Color b, float tolerance = 0.03f) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec4(tolerance)));
}

TEST(GlSceneTest, ARedCubeStraightAheadOfTheCameraFillsTheCentre) {
    SharedGlContext& gl = SharedGlContext::Get();
    // This has to come before the device is handed to the render system or read from, since both
    // uses below need a real one.
    if (!gl.device) GTEST_SKIP() << "no OpenGL 3.3 context here: " << gl.error;
    Input::Reset();
    Input::FeedScreen(SharedGlContext::kWidth, SharedGlContext::kHeight, 96.0f);
    RenderSettings::Reset();

    World world;
    world.GetSystem<RenderSystem>().SetDevice(gl.device);
    GameObject* eye = world.CreateGameObject("Eye");
    // The cube stays at the origin, so the camera is moved back along -Z to have it straight
    // ahead.
    eye->transform().SetPosition(Vec3(0, 0, -5));
    auto* camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0, 0, 1, 1);
    auto* cube = world.CreateGameObject("Cube")->AddComponent<MeshRenderer>();
    cube->mesh = "Cube";
    cube->material.color = Color(1, 0, 0, 1);
    // Unlit, because the scene has no light and the test wants the material colour itself in the
    // pixel.
    cube->material.lit = false;
    world.Step(1.0f / 60.0f);

    const Bitmap shot = gl.device->ReadPixels({0, 0, SharedGlContext::kWidth, SharedGlContext::kHeight});
    ASSERT_FALSE(shot.Empty());
    const Color centre = shot.GetPixel(SharedGlContext::kWidth / 2, SharedGlContext::kHeight / 2);
    EXPECT_TRUE(Near(centre, Color(1, 0, 0, 1))) << centre.r << " " << centre.g << " " << centre.b;
    // A pixel near the corner must still show the clear colour, which proves that the cube covers
    // the centre and not the whole picture.
    EXPECT_TRUE(Near(shot.GetPixel(2, 2), Color(0, 0, 1, 1)));
    Input::Reset();
}

}  // namespace
}  // namespace engine
