#pragma once
// A small race in code: cars of one sphere collider each (the player's tagged "Player", the
// computer's "AICar"), goal and midpoint lines, and a race whose side of the level run is
// recorded, so the game manager's racing branch is seen without a driven car.
#include <string>

#include "engine/input/Input.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/RaceRun.h"
#include "game/racing/Car.h"
#include "game/racing/race/RacingGoalTrigger.h"
#include "tests/game/level/LevelObjectTestSupport.h"

namespace tromble::testing {

/// A race that counts what the game manager asks of it and ranks nothing.
class RecordedRace : public engine::Component, public RaceRun {
public:
    int laps = 3;
    int levelStarts = 0, startPresses = 0, liveCalls = 0, rankingUpdates = 0, raceOvers = 0;
    int rank = 0;

    bool WantsUpdates() const override { return false; }
    bool HasPlayerCar() const override { return true; }
    void OnLevelStart() override { ++levelStarts; }
    void OnStartPressed() override { ++startPresses; }
    void OnRaceLive() override { ++liveCalls; }
    void UpdateRankings() override { ++rankingUpdates; }
    int PlayerRank() const override { return rank; }
    void OnRaceOver() override { ++raceOvers; }
    int LapCount() const override { return laps; }
};

class RaceTest : public LevelObjectTest {
protected:
    void TearDown() override {
        GameManager::GameMode = GameMode::Walking;
        engine::Input::SetMultiTouchEnabled(false);
        LevelObjectTest::TearDown();
    }

    /// A recorded race and a game manager that finds it (racing mode), started and waiting for
    /// the first press.
    GameManager* MakeRacingManager(int laps = 3) {
        race = world.CreateGameObject("Race")->AddComponent<RecordedRace>();
        race->laps = laps;
        return MakeGameManager(GameState::WaitingForStart);
    }

    Car* MakeCar(const std::string& name, const std::string& tag) {
        engine::GameObject* object = world.CreateGameObject(name, false);
        object->SetTag(tag);
        object->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        auto* car = object->AddComponent<Car>();
        object->SetActive(true);
        car->Initialize();
        return car;
    }

    RacingGoalTrigger* MakeLine(RacingGoalTrigger::Type type) {
        auto* line = world.CreateGameObject(type == RacingGoalTrigger::Type::Goal ? "Goal" : "Midpoint")
                         ->AddComponent<RacingGoalTrigger>();
        line->m_type = type;
        return line;
    }

    static engine::Collider& ColliderOf(Car& car) { return *car.GetComponent<engine::Collider>(); }

    RecordedRace* race = nullptr;
};

}  // namespace tromble::testing
