// The first level's frame drawn on the OpenGL device at the game's default window size
// (450 x 800, SDL offscreen driver, so on a machine without a GPU Mesa's software rasteriser):
// the walking figure of the shipped goal demo, the set, the UI overlay and the frame's read
// back (which waits for the finished picture), at each quality setting (argument 0 full, 1
// light). The light setting must stay under 16.7 ms a frame (60 frames per second) on the
// software renderer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/content/ProjectSettings.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Window.h"
#include "engine/render/Font.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UIDrawItem.h"
#include "game/core/GameManager.h"
#include "game/progress/LevelDefinitions.h"

namespace {

using namespace engine;

constexpr int kWidth = 450;
constexpr int kHeight = 800;

GlRenderDevice* SharedDevice(std::string& error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.hidden = true;
    options.vsync = false;
    // Kept for the whole program: Mesa's EGL driver leaks on context teardown.
    static Window* window = Window::Create(options, &error).release();
    static GlRenderDevice* device = window ? GlRenderDevice::Create(&error).release() : nullptr;
    return device;
}

void BM_LevelFrameDrawOpenGl(benchmark::State& state) {
    std::string error;
    GlRenderDevice* device = SharedDevice(error);
    if (!device) {
        state.SkipWithError(("no OpenGL context: " + error).c_str());
        return;
    }
    Log::SetMinimumLevel(LogLevel::Error);
    SetStore(std::make_unique<KeyValueStore>());
    Input::Reset();
    Input::FeedScreen(kWidth, kHeight, 320.0f);
    if (!Font::Default()) Font::SetDefault(Font::Load("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"));
    ProjectSettings::Load();
    tromble::GameManager::CurrentLevel = tromble::LevelDefinitions::LevelDefinitionsDict().Find("Ep001Level001");
    World world;
    RenderSystem& render = world.GetSystem<RenderSystem>();
    render.SetDevice(device);
    const QualityLevel level = state.range(0) == 0 ? QualityLevel::Full : QualityLevel::Light;
    render.ForceQuality(level);
    state.SetLabel(level == QualityLevel::Full ? "full quality" : "light quality");
    render.SetOverlayHook([&world](RenderDevice& target, IVec2) {
        for (const UIDrawItem& item : CollectUIDrawItems(world)) target.AddOverlay(item.ToOverlay());
    });
    SceneLoader::Install(world);
    if (!world.LoadSceneNow("Ep001Level001")) {
        state.SkipWithError("the level could not be loaded");
        return;
    }
    std::vector<std::string> errors;
    auto demo = ScriptedInput::LoadFile(TROMBLE_SOURCE_DIR "/content/demos/Ep001Level001-goal.txt", errors);
    if (!demo) {
        state.SkipWithError("the demo script could not be read");
        return;
    }
    Input::SetSource(std::move(demo));
    std::int64_t frame = 0;
    world.inputHook = [&world, &frame] { Input::BeginFrame(world.Time().unscaledTime, frame++); };
    for (int i = 0; i < 300; ++i) world.Step(1.0f / 60.0f);  // introduction and start
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(device->ReadPixels({0, 0, 1, 1}));
    }
    state.counters["meshes"] = double(device->LastStats().meshes);
    state.counters["drawCalls"] = double(device->LastStats().drawCalls);
    tromble::GameManager::CurrentLevel = nullptr;
    Input::SetSource(nullptr);
}
BENCHMARK(BM_LevelFrameDrawOpenGl)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
