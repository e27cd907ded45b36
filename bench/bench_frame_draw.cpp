// A whole drawn frame through the World: 500 MeshRenderer components under one camera and a
// canvas of 50 UI elements (images and texts), built into a frame by the RenderSystem each
// step. On the OpenGL device (SDL offscreen driver) and headless on the null device.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawItem.h"

namespace {

using namespace engine;

constexpr IVec2 kScreen{720, 1280};

void AddMeshes(World& world) {
    static const char* const kMeshes[] = {"Cube", "Sphere", "Capsule", "Cylinder"};
    GameObject* camera = world.CreateGameObject("MainCamera");
    camera->transform().SetPosition({0, 14, -26});
    camera->transform().SetRotation(Euler(25.0f, 0.0f, 0.0f));
    camera->AddComponent<Camera>();
    world.CreateGameObject("Sun")->AddComponent<Light>();
    for (int i = 0; i < 500; ++i) {
        GameObject* object = world.CreateGameObject("Shape " + std::to_string(i));
        object->transform().SetPosition({float(i % 20) * 1.5f - 14.0f, 0.0f, float(i / 20) * 1.5f});
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = kMeshes[i % 4];
        renderer->material.color = Color(float(i % 7) / 7.0f, 0.6f, float(i % 3) / 3.0f, i % 10 == 0 ? 0.5f : 1.0f);
    }
}

void AddInterface(World& world) {
    GameObject* root = world.CreateGameObject("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    for (int i = 0; i < 50; ++i) {
        GameObject* element = world.CreateGameObject("Element " + std::to_string(i));
        element->transform().SetParent(&root->transform(), false);
        auto* rect = element->AddComponent<RectTransform>();
        rect->sizeDelta = {130.0f, 60.0f};
        rect->SetAnchoredPosition({float(i % 5) * 140.0f - 280.0f, float(i / 5) * 70.0f - 315.0f});
        if (i % 2 == 0) {
            element->AddComponent<Image>()->color = Color(0.2f, 0.3f, 0.8f, 0.8f);
        } else {
            auto* text = element->AddComponent<Text>();
            text->text = i % 4 == 1 ? "提示: 哦 不!" : "Level " + std::to_string(i);
            text->fontSize = 24;
            text->alignment = TextAnchor::MiddleCenter;
        }
    }
}

/// A World drawing the scene into `device`, its UI through the overlay hook.
std::unique_ptr<World> MakeScene(RenderDevice& device) {
    Log::SetMinimumLevel(LogLevel::Warning);
    Input::Reset();
    Input::FeedScreen(kScreen.x, kScreen.y, 320.0f);
    if (!Font::Default()) Font::SetDefault(Font::Load("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"));
    auto world = std::make_unique<World>();
    RenderSystem& render = world->GetSystem<RenderSystem>();
    render.SetDevice(&device);
    World* drawn = world.get();
    render.SetOverlayHook([drawn](RenderDevice& target, IVec2) {
        for (const UIDrawItem& item : CollectUIDrawItems(*drawn)) target.AddOverlay(item.ToOverlay());
    });
    AddMeshes(*world);
    AddInterface(*world);
    world->Step(1.0f / 60.0f);  // starts, uploads and glyphs out of the timing
    return world;
}

void Report(benchmark::State& state, const RenderDevice& device) {
    state.counters["meshes"] = double(device.LastStats().meshes);
    state.counters["overlayQuads"] = double(device.LastStats().overlayQuads);
    state.counters["overlayTexts"] = double(device.LastStats().overlayTexts);
    state.counters["drawCalls"] = double(device.LastStats().drawCalls);
}

void BM_FrameDrawHeadless(benchmark::State& state) {
    NullRenderDevice device;
    auto world = MakeScene(device);
    for (auto _ : state) world->Step(1.0f / 60.0f);
    Report(state, device);
}
BENCHMARK(BM_FrameDrawHeadless)->Unit(benchmark::kMicrosecond);

void BM_FrameDrawOpenGl(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowOptions options;
    options.width = kScreen.x;
    options.height = kScreen.y;
    options.hidden = true;
    options.vsync = false;
    std::string error;
    // Kept for the whole program: Mesa's EGL driver leaks on context teardown.
    static Window* window = Window::Create(options, &error).release();
    static GlRenderDevice* device = window ? GlRenderDevice::Create(&error).release() : nullptr;
    if (!device) {
        state.SkipWithError(("no OpenGL context: " + error).c_str());
        return;
    }
    auto world = MakeScene(*device);
    for (auto _ : state) {
        world->Step(1.0f / 60.0f);
        // Reading one pixel waits for the GPU to finish, so the time is the whole frame's.
        benchmark::DoNotOptimize(device->ReadPixels({0, 0, 1, 1}));
    }
    Report(state, *device);
}
BENCHMARK(BM_FrameDrawOpenGl)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
