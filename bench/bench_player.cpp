// One frame of a walking level's figure: a shipped character model walking on a floor with a
// step every 12 frames (the swing, the ground probes, the hop and body players, the physics
// step). World::Step per frame, headless (no renderer), 1/60 s frames.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/content/Assets.h"
#include "engine/content/Prefab.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerCharacter.h"
#include "game/player/UserInput.h"
#include "game/progress/CharacterLibrary.h"

namespace {

using namespace tromble;

/// A tap every 12 frames: pressed on the 11th, released (a step) on the 12th.
class TapEvery12Frames : public engine::InputSource {
public:
    void ApplyFrame(double, std::int64_t frame) override {
        if (frame % 12 == 11) engine::Input::FeedPointerDown({360.0f, 640.0f});
        if (frame % 12 == 0 && frame > 0) engine::Input::FeedPointerUp();
    }
};

void BM_WalkingFigureFrame(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    engine::SetStore(std::make_unique<engine::KeyValueStore>());
    engine::Layers::SetName(8, "Ground");
    auto prefab = engine::Assets::Load<engine::Prefab>("templates/characters/Trombler");
    if (!prefab) {
        state.SkipWithError("templates/characters/Trombler could not be loaded");
        return;
    }
    CharacterLibrary::SetCurrentCharacter(CharacterLibrary::CharacterTemplate{prefab});
    engine::Input::Reset();
    engine::Input::SetSource(std::make_unique<TapEvery12Frames>());
    engine::World world;
    std::int64_t inputFrame = 0;
    world.inputHook = [&world, &inputFrame] { engine::Input::BeginFrame(world.Time().unscaledTime, inputFrame++); };
    auto* input = world.CreateGameObject("UserInput")->AddComponent<UserInput>();
    auto* manager = world.CreateGameObject("GameManager")->AddComponent<GameManager>();
    engine::GameObject* floor = world.CreateGameObject("Floor", false);
    floor->SetTag("Ground");
    floor->SetLayer(8);
    floor->transform().SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<engine::BoxCollider>()->SetSize({400.0f, 1.0f, 400.0f});
    floor->SetActive(true);
    engine::GameObject* object = world.CreateGameObject("Player");
    object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* player = object->AddComponent<PlayerCharacter>();
    world.Step(1.0f / 60.0f);  // the level start initializes the figure
    if (!player->CharacterModel()) {
        state.SkipWithError("the level start built no character model");
        return;
    }
    manager->SetGameState(GameState::Ingame);
    input->SetInputEnabled(true);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    CharacterLibrary::SetCurrentCharacter({});
    engine::Input::Reset();
}
BENCHMARK(BM_WalkingFigureFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
