// One fixed physics step (0.02 s) of 300 dynamic boxes and spheres on a ground with 50 static
// boxes, after one second of settling. Target: under 1 ms per step.
#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

using namespace engine;

constexpr float kStep = 0.02f;

ColliderDesc Collider(const ColliderShape& shape, const Vec3& position = Vec3(0.0f)) {
    ColliderDesc desc;
    desc.shape = shape;
    desc.center.position = position;
    return desc;
}

// Same layout every run: a 40 x 40 ground, 50 static blocks on it, 300 bodies in a loose grid above.
std::unique_ptr<PhysicsWorld> BuildScene(int settleSteps) {
    auto world = std::make_unique<PhysicsWorld>();
    world->CreateCollider(BodyId{}, Collider(BoxShape{Vec3(40, 1, 40)}, Vec3(0, -0.5f, 0)));
    for (int i = 0; i < 50; ++i) {
        const Vec3 position(float(i % 10) * 3.6f - 16.2f, 0.5f, float(i / 10) * 7.0f - 14.0f);
        world->CreateCollider(BodyId{}, Collider(BoxShape{Vec3(1.5f, 1.0f, 1.5f)}, position));
    }
    for (int i = 0; i < 300; ++i) {
        BodyDesc desc;
        desc.pose.position = Vec3(float(i % 15) * 2.2f - 15.4f, 1.5f + float(i / 75) * 1.5f,
                                  float((i / 15) % 5) * 6.0f - 12.0f + float(i % 3));
        desc.pose.rotation = Euler(float(i * 13 % 90), float(i * 29 % 360), 0);
        const BodyId body = world->CreateBody(desc);
        if (i % 2) {
            world->CreateCollider(body, Collider(BoxShape{Vec3(0.8f)}));
        } else {
            world->CreateCollider(body, Collider(SphereShape{0.45f}));
        }
    }
    for (int i = 0; i < settleSteps; ++i) {
        world->Step(kStep);
    }
    return world;
}

// 250 measured steps: seconds 1 to 6 of the scene, while bodies still land, roll and go to sleep.
void BM_PhysicsStep300Bodies(benchmark::State& state) {
    auto world = BuildScene(50);
    std::size_t events = 0;
    for (auto _ : state) {
        world->Step(kStep);
        events += world->Events().size();
    }
    state.counters["events/step"] = benchmark::Counter(double(events) / double(state.iterations()));
}
BENCHMARK(BM_PhysicsStep300Bodies)->Unit(benchmark::kMicrosecond)->Iterations(250)->Repetitions(3);

// The same right after spawning: every body is falling and landing (a worst case).
void BM_PhysicsStep300BodiesLanding(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = BuildScene(25);
        state.ResumeTiming();
        for (int i = 0; i < 25; ++i) {
            world->Step(kStep);
        }
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["steps"] = benchmark::Counter(25.0 * double(state.iterations()));
}
BENCHMARK(BM_PhysicsStep300BodiesLanding)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
