// Cost of one frame of the object model: 1,000 objects, each with three updating components and
// one running routine that waits a frame at a time. Target: under 0.1 ms on one core.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
};
struct Bobber : engine::Component {
    float phase = 0.0f;
    void Update() override { phase += 0.016f; }
    void LateUpdate() override { phase *= 0.999f; }
};
struct Ticker : engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
    engine::Routine Tick() {
        for (;;) {
            ++ticks;
            co_await engine::NextFrame();
        }
    }
};

void BM_FrameLoop(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* object = world.CreateGameObject("Object");
        object->AddComponent<Spinner>();
        object->AddComponent<Bobber>();
        auto* ticker = object->AddComponent<Ticker>();
        ticker->StartCoroutine(ticker->Tick());
    }
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.counters["routines"] = static_cast<double>(world.RunningRoutineCount());
}
BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
