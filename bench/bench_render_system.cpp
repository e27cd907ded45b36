// Cost of the component level of rendering on the null device: building a frame from 500 mesh
// renderers under two cameras, and stepping 20 particle systems of about 200 particles each.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"

namespace {

using namespace engine;

// The cameras share one position and differ only in depth, so both look at the same props.
void AddCamera(World& world, float depth) {
    GameObject* object = world.CreateGameObject("Camera");
    object->transform().SetPosition(Vec3(0, 12, -30));
    object->AddComponent<Camera>()->depth = depth;
}

void BM_RenderSystemFrame(benchmark::State& state) {
    Log::SetMinimumLevel(LogLevel::Warning);
    // Declared before the world, so it is destroyed after it: the render system holds a plain
    // pointer to this device.
    NullRenderDevice device;
    World world;
    world.GetSystem<RenderSystem>().SetDevice(&device);
    AddCamera(world, 0.0f);
    AddCamera(world, 1.0f);
    static const char* kMeshes[] = {"Cube", "Sphere", "Capsule", "Cylinder"};
    for (int i = 0; i < 500; ++i) {
        GameObject* object = world.CreateGameObject("Prop");
        object->transform().SetPosition(Vec3(float(i % 25) * 2.0f - 24.0f, 0.0f, float(i / 25) * 2.0f));
        object->AddComponent<MeshRenderer>()->mesh = kMeshes[i % 4];
    }
    // Calls Render directly instead of stepping the world, which keeps component updates and
    // physics out of the measured time.
    for (auto _ : state) world.GetSystem<RenderSystem>().Render();
    state.counters["meshes"] = double(device.LastStats().meshes);
}
BENCHMARK(BM_RenderSystemFrame)->Unit(benchmark::kMicrosecond);

void BM_ParticleStep(benchmark::State& state) {
    World world;
    for (int i = 0; i < 20; ++i) {
        // Created inactive, so the lifetime, rate and gravity below are set before the particle
        // system becomes active.
        GameObject* object = world.CreateGameObject("Fire", false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->startLifetime = 2.0f;
        // 100 particles a second living 2 seconds each settle at about 200 per system, or about
        // 4,000 for the 20 systems.
        system->emission.rateOverTime = 100.0f;
        system->gravityModifier = 0.5f;
        object->SetActive(true);
    }
    RenderSystem& render = world.GetSystem<RenderSystem>();
    // 180 steps of 1/60 s make 3 seconds, longer than the 2 second lifetime, so particles are
    // already expiring as fast as new ones appear when measuring starts.
    for (int i = 0; i < 180; ++i) render.AfterRoutines(1.0f / 60.0f);  // fill up to the steady state
    for (auto _ : state) render.AfterRoutines(1.0f / 60.0f);
    state.counters["particles"] = double(render.Stats().particles);
}
BENCHMARK(BM_ParticleStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
