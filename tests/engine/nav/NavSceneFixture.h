#pragma once
// Objects for navigation scene tests: a World with a walkable floor, obstacle boxes, agents and
// links made from components, stepped in 1/60 s frames.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavWalkable.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/nav/OffMeshLink.h"

namespace navtest {

class NavScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    /// A horizontal walkable plane of `sizeX` by `sizeZ` centred at `center`.
    engine::NavWalkable* AddFloor(const engine::Vec3& center, float sizeX, float sizeZ) {
        engine::GameObject* floor = world.CreateGameObject("Floor");
        floor->transform().SetPosition(center);
        auto* walkable = floor->AddComponent<engine::NavWalkable>();
        walkable->shape = engine::NavShape::Plane;
        walkable->size = engine::Vec3(sizeX, 0.0f, sizeZ);
        return walkable;
    }

    /// An obstacle box of `size` whose bottom centre is at `base`.
    engine::NavObstacle* AddObstacle(const engine::Vec3& base, const engine::Vec3& size) {
        engine::GameObject* box = world.CreateGameObject("Obstacle");
        box->transform().SetPosition(base + engine::Vec3(0.0f, size.y * 0.5f, 0.0f));
        auto* obstacle = box->AddComponent<engine::NavObstacle>();
        obstacle->size = size;
        return obstacle;
    }

    engine::NavMeshAgent* AddAgent(const engine::Vec3& position, float speed = 3.5f) {
        engine::GameObject* object = world.CreateGameObject("Agent");
        object->transform().SetPosition(position);
        auto* agent = object->AddComponent<engine::NavMeshAgent>();
        agent->SetSpeed(speed);
        return agent;
    }

    engine::OffMeshLink* AddLink(const engine::Vec3& start, const engine::Vec3& end) {
        engine::GameObject* object = world.CreateGameObject("Link");
        auto* link = object->AddComponent<engine::OffMeshLink>();
        link->startPoint = start;
        link->endPoint = end;
        return link;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }

    /// Steps frames until `done` holds or `seconds` have passed; returns whether it held.
    bool StepUntil(float seconds, const std::function<bool()>& done) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            world.Step(kFrame);
            if (done()) return true;
        }
        return false;
    }

    engine::NavigationSystem& Navigation() { return world.GetSystem<engine::NavigationSystem>(); }

    engine::World world;
};

/// Distance in the ground plane.
inline float Horizontal(const engine::Vec3& a, const engine::Vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

/// Whether the mesh covers `point` itself: its nearest mesh point lies right below or above it.
/// (Detour's nearest-point search may answer with a point well outside its search box.)
inline bool CoversPoint(const engine::NavMesh& mesh, const engine::Vec3& point, engine::Vec3* found = nullptr) {
    engine::Vec3 nearest(0.0f);
    const bool covered = mesh.SamplePosition(point, 0.0f, nearest) && Horizontal(nearest, point) < 0.05f;
    if (found) *found = nearest;
    return covered;
}

}  // namespace navtest
