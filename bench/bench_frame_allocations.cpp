// Heap allocations of the steady-state frame loop: every shipped level demo played headless in
// this process, counting the game thread's calls of operator new frame by frame once the scene's
// first frames are over. Target: none. The counters per demo are the mean allocations per frame,
// the most in one frame and the number of frames that allocated at all.
//
// The counting operator new replaces the global one in this program only. With
// TROMBLE_ALLOC_BACKTRACES=N set, the call stacks of the first N counted allocations go to stderr
// (module and offset per line, for addr2line).
#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "engine/content/ProjectSettings.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameManager.h"
#include "game/progress/LevelDefinitions.h"

namespace {

// Only the thread that plays counts: the store's writer and the library's own threads do not.
thread_local bool t_counting = false;
std::uint64_t g_allocations = 0;
long g_backtracesLeft = 0;

void Count() {
    if (!t_counting) return;
    ++g_allocations;
    if (g_backtracesLeft <= 0) return;
    --g_backtracesLeft;
    t_counting = false;  // backtrace may allocate
    void* frames[32];
    backtrace_symbols_fd(frames, backtrace(frames, 32), STDERR_FILENO);
    static const char separator[] = "----\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, separator, sizeof separator - 1);
    t_counting = true;
}

void* Allocate(std::size_t size) {
    Count();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    Count();
    const std::size_t align = static_cast<std::size_t>(alignment);
    if (void* memory = std::aligned_alloc(align, (std::max<std::size_t>(size, 1) + align - 1) / align * align))
        return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Count();
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// The scene's start pass, its first physics steps and the level's introduction set-up.
constexpr int kFirstFrames = 60;
constexpr int kDemoFrames = 45 * 60;

/// Allocations of one frame each, counted on this thread.
std::vector<std::uint64_t> CountFrames(engine::World& world, int frames) {
    std::vector<std::uint64_t> counts;
    counts.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const std::uint64_t before = g_allocations;
        t_counting = true;
        world.Step(kFrameSeconds);
        engine::Store().CommitChanges();
        t_counting = false;
        counts.push_back(g_allocations - before);
    }
    return counts;
}

void BM_DemoAllocations(benchmark::State& state, const std::string& scene, const std::string& demoFile) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    engine::SetStore(std::make_unique<engine::KeyValueStore>());
    engine::Input::Reset();
    engine::Input::FeedScreen(720, 1280, 320.0f);
    engine::ProjectSettings::Load();
    tromble::GameManager::CurrentLevel = tromble::LevelDefinitions::LevelDefinitionsDict().Find(scene);
    std::vector<std::string> errors;
    auto demo = engine::ScriptedInput::LoadFile(demoFile, errors);
    if (!demo) {
        state.SkipWithError("the demo script could not be read");
        return;
    }
    engine::Input::SetSource(std::move(demo));
    engine::World world;
    engine::SceneLoader::Install(world);
    if (!world.LoadSceneNow(scene)) {
        state.SkipWithError("the level could not be loaded");
        return;
    }
    std::int64_t frame = 0;
    world.inputHook = [&world, &frame] { engine::Input::BeginFrame(world.Time().unscaledTime, frame++); };
    CountFrames(world, kFirstFrames);
    if (const char* backtraces = std::getenv("TROMBLE_ALLOC_BACKTRACES")) {
        void* warmUp[1];
        backtrace(warmUp, 1);  // loads the unwinder before any counted allocation
        g_backtracesLeft = std::atol(backtraces);
    }
    std::vector<std::uint64_t> counts;
    for (auto _ : state) counts = CountFrames(world, kDemoFrames - kFirstFrames);
    std::uint64_t total = 0, most = 0, framesAllocating = 0;
    for (const std::uint64_t count : counts) {
        total += count;
        most = std::max(most, count);
        framesAllocating += count > 0 ? 1 : 0;
    }
    state.counters["allocsPerFrame"] = counts.empty() ? 0.0 : static_cast<double>(total) / counts.size();
    state.counters["mostInAFrame"] = static_cast<double>(most);
    state.counters["framesAllocating"] = static_cast<double>(framesAllocating);
    state.counters["frames"] = static_cast<double>(counts.size());
    const tromble::GameManager* manager = tromble::GameManager::Instance();
    state.counters["gameState"] = manager ? static_cast<double>(manager->GameState) : -1.0;
    tromble::GameManager::CurrentLevel = nullptr;
    engine::Input::SetSource(nullptr);
}

/// One benchmark per level demo ("SCENE-goal.txt"; races and the menu included).
void RegisterDemos() {
    std::vector<std::filesystem::path> demos;
    for (const auto& entry : std::filesystem::directory_iterator(TROMBLE_SOURCE_DIR "/content/demos"))
        if (entry.path().stem().string().ends_with("-goal")) demos.push_back(entry.path());
    std::sort(demos.begin(), demos.end());
    for (const std::filesystem::path& demo : demos) {
        const std::string stem = demo.stem().string();
        const std::string scene = stem.substr(0, stem.find('-'));
        benchmark::RegisterBenchmark(("BM_DemoAllocations/" + scene).c_str(), BM_DemoAllocations, scene, demo.string())
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    RegisterDemos();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The files a level writes (the analytics events) go to a folder of this run's own, not to
    // the working directory, and are removed with it.
    const std::filesystem::path dataFolder = std::filesystem::temp_directory_path() /
                                             ("tromble-alloc-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dataFolder);
    engine::Application::SetPersistentDataPath(dataFolder.string());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(dataFolder);
    return 0;
}
