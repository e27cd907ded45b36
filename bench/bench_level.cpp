// One frame of the first level headless: managers, camera rig, the walking figure with physics,
// props, triggers and audio on the null device. Target (the frame budget): under 0.5 ms.
#include <benchmark/benchmark.h>

#include "engine/content/ProjectSettings.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameManager.h"
#include "game/progress/LevelDefinitions.h"

namespace {

void BM_LevelFrame(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    engine::SetStore(std::make_unique<engine::KeyValueStore>());
    engine::Input::Reset();
    engine::Input::FeedScreen(720, 1280, 320.0f);
    engine::ProjectSettings::Load();
    tromble::GameManager::CurrentLevel = tromble::LevelDefinitions::LevelDefinitionsDict().Find("Ep001Level001");
    engine::World world;
    engine::SceneLoader::Install(world);
    if (!world.LoadSceneNow("Ep001Level001")) {
        state.SkipWithError("the level could not be loaded");
        return;
    }
    // The shipped goal demo drives the figure: measured frames are frames of a walk in progress.
    std::vector<std::string> errors;
    auto demo = engine::ScriptedInput::LoadFile(TROMBLE_SOURCE_DIR "/content/demos/Ep001Level001-goal.txt", errors);
    if (!demo) {
        state.SkipWithError("the demo script could not be read");
        return;
    }
    engine::Input::SetSource(std::move(demo));
    std::int64_t frame = 0;
    world.inputHook = [&world, &frame] { engine::Input::BeginFrame(world.Time().unscaledTime, frame++); };
    for (int i = 0; i < 300; ++i) world.Step(1.0f / 60.0f);  // introduction and start
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.counters["objects"] = static_cast<double>(world.Objects().size());
    const tromble::GameManager* manager = tromble::GameManager::Instance();
    state.counters["gameState"] = manager ? static_cast<double>(manager->GameState) : -1.0;
    tromble::GameManager::CurrentLevel = nullptr;
    engine::Input::SetSource(nullptr);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace

BENCHMARK_MAIN();
