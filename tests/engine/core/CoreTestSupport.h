#pragma once
// Shared fixture for object-model tests: a fresh World stepped at 60 frames per second,
// and a component that records its lifecycle messages into a shared journal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace coretest {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

struct Recorder : engine::Component {
    explicit Recorder(std::string name = "r") : label(std::move(name)) {}
    std::string label;
    void Note(const std::string& what) { Journal().push_back(label + "." + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0f / 60.0f);
    }
    Recorder* MakeRecorder(const std::string& label, bool active = true) {
        engine::GameObject* object = world.CreateGameObject(label, active);
        return object->AddComponent<Recorder>(label);
    }
    engine::World world;
};

}  // namespace coretest
