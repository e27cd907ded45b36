// Navigation costs: one crowd step of a busy level's worth of agents, and a level-sized build.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "tests/engine/nav/NavTestGeometry.h"

namespace {

using engine::Vec3;

/// A floor of `width` x 40 units with a row of pillars across it every 10 units.
navtest::Geometry PillarHall(float width) {
    navtest::Geometry geometry;
    geometry.AddFloor(0.0f, 0.0f, width, 40.0f);
    for (float x = 10.0f; x < width; x += 10.0f) {
        for (float z = 5.0f; z < 40.0f; z += 10.0f) {
            geometry.AddBox({x - 1.0f, 0.0f, z - 1.0f}, {x + 1.0f, 3.0f, z + 1.0f});
        }
    }
    return geometry;
}

/// 20 agents shuttling across the hall, re-targeted whenever they arrive.
void BM_CrowdStep20Agents(benchmark::State& state) {
    const navtest::Geometry hall = PillarHall(40.0f);
    auto mesh = engine::NavMesh::Build(hall.vertices, hall.indices, {});
    engine::NavCrowd crowd(*mesh, 32);
    std::vector<engine::NavAgentId> agents;
    for (int i = 0; i < 20; ++i) {
        const float z = 2.0f + 1.8f * static_cast<float>(i);
        agents.push_back(crowd.AddAgent({2.0f, 0.0f, z}));
        crowd.SetDestination(agents.back(), {38.0f, 0.0f, 40.0f - z});
    }
    for (int frame = 0; frame < 60; ++frame) {  // paths computed, agents under way
        crowd.Update(1.0f / 60.0f);
    }
    for (auto _ : state) {
        crowd.Update(1.0f / 60.0f);
        for (engine::NavAgentId agent : agents) {
            if (crowd.HasArrived(agent)) {
                const Vec3 p = crowd.Position(agent);
                crowd.SetDestination(agent, {40.0f - p.x, 0.0f, 40.0f - p.z});
            }
        }
    }
}
BENCHMARK(BM_CrowdStep20Agents)->Unit(benchmark::kMicrosecond);

/// Building the mesh of a 120 x 40 level with 44 pillars (part of loading a level).
void BM_BuildLevelMesh(benchmark::State& state) {
    const navtest::Geometry hall = PillarHall(120.0f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::NavMesh::Build(hall.vertices, hall.indices, {}));
    }
}
BENCHMARK(BM_BuildLevelMesh)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
