#pragma once
// A World with a render system drawing into a null device on a 200 x 100 screen, and helpers
// that place cameras and cubes.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

namespace engine {

class RenderSceneFixture : public ::testing::Test {
protected:
    static constexpr int kScreenWidth = 200;
    static constexpr int kScreenHeight = 100;

    RenderSceneFixture() {
        Input::Reset();
        Input::FeedScreen(kScreenWidth, kScreenHeight, 96.0f);
        RenderSettings::Reset();
        system().SetDevice(&device);
    }
    ~RenderSceneFixture() override {
        RenderSettings::Reset();
        Input::Reset();
    }

    RenderSystem& system() { return world.GetSystem<RenderSystem>(); }

    Camera* AddCamera(const std::string& name, Vec3 position = Vec3(0, 0, -10), float depth = 0.0f) {
        GameObject* object = world.CreateGameObject(name);
        object->transform().SetPosition(position);
        Camera* camera = object->AddComponent<Camera>();
        camera->depth = depth;
        return camera;
    }

    MeshRenderer* AddCube(const std::string& name, Vec3 position = Vec3(0.0f), Color color = Colors::White) {
        GameObject* object = world.CreateGameObject(name);
        object->transform().SetPosition(position);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = "Cube";
        renderer->material.color = color;
        return renderer;
    }

    // Runs one frame and gives what the device was asked to draw.
    const FrameData& Frame() {
        world.Step(1.0f / 60.0f);
        return device.LastFrame();
    }

    NullRenderDevice device;  // outlives the world that draws into it
    World world;
};

}  // namespace engine
