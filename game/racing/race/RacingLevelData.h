#pragma once
/// The settings of one race (one per racing level scene) and the race's side of the level run:
/// the game manager calls it at level start (the player's car is made ready, every car of the
/// scene collected), at the start press (the computer-driven cars leave after their own
/// delays), when the countdown ends (the player's car drives) and at the end (the player's car
/// rolls out). The ranking runs over the collected cars.
/// Content: {"type": "RacingLevelData", "Laps": 3, "MaxPoints": 10000,
///           "PointDeductionStartsAtSeconds": 30, "PointDeductionPerSecond": 100}
#include <vector>

#include "game/core/RaceRun.h"
#include "game/core/SingletonBehaviour.h"
#include "game/racing/race/RaceScore.h"

namespace tromble {

class AICar;
class Car;

class RacingLevelData : public SingletonBehaviour<RacingLevelData>, public RaceRun {
public:
    RacingLevelData() { m_dontDestroyOnLoad = false; }

    int Laps = 3;
    int MaxPoints = 10000;
    int PointDeductionStartsAtSeconds = 30;
    int PointDeductionPerSecond = 100;

    /// Every car of the scene, sorted by the ranking; collected at level start.
    std::vector<engine::Ref<Car>> Cars;
    /// The scene's computer-driven cars (inactive ones too), collected at level start: the start
    /// press starts those active then without searching the scene in that frame.
    std::vector<engine::Ref<AICar>> Opponents;

    TimePointRule TimePoints() const { return {MaxPoints, PointDeductionStartsAtSeconds, PointDeductionPerSecond}; }
    /// The rule of the scene's race, or the default rule without one.
    static TimePointRule CurrentTimePoints();

    bool HasPlayerCar() const override;
    void OnLevelStart() override;
    void OnStartPressed() override;
    void OnRaceLive() override;
    void UpdateRankings() override;
    int PlayerRank() const override;
    void OnRaceOver() override;
    int LapCount() const override { return Laps; }

    bool WantsUpdates() const override { return false; }
    static void Reflect(engine::TypeBuilder<RacingLevelData>& type);
};

}  // namespace tromble
