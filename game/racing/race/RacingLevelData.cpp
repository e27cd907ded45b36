/*
 * Passes the stages of a race on to the cars and supplies the race's settings to scoring.
 * OnLevelStart fills the two car lists that OnStartPressed and UpdateRankings work on, so it has
 * to run before them. The player's car is not stored but looked up at each call, and a scene
 * without one skips those steps. A contributor registered during static initialization adds the
 * race's figures to the run report.
 */
#include "game/racing/race/RacingLevelData.h"

#include "engine/core/RunReport.h"
#include "game/core/GameManager.h"
#include "game/racing/AICar.h"
#include "game/racing/Car.h"
#include "game/racing/PlayerCar.h"
#include "game/racing/race/RaceRanking.h"

namespace tromble {
namespace {

// The run report of a race: laps, 1-based rank, time and the score the results page shows.
[[maybe_unused]] const bool g_raceReportSection = [] {
    // The singletons are looked up inside the lambda, so none of them has to exist yet when it is
    // registered.
    engine::RunReport::AddContributor([](nlohmann::json& report) {
        const GameManager* manager = GameManager::Instance();
        const RaceRun* race = manager ? manager->Race() : nullptr;
        if (!race) return;
        // Computed from the current timer, rank and points, so during a race the total is
        // provisional; "finished" tells the two cases apart.
        const RaceScore score = RaceScore::Of(manager->PlayTimer, race->PlayerRank(), manager->Points,
                                              RacingLevelData::CurrentTimePoints());
        nlohmann::json section;
        section["laps"] = manager->Lap;
        section["lapsOfRace"] = race->LapCount();
        section["rank"] = race->PlayerRank() + 1;
        section["points"] = manager->Points;
        section["score"] = score.Total();
        section["time"] = manager->PlayTimer;
        section["finished"] = manager->GameState == GameState::LevelEnd;
        report["race"] = section;
    });
    return true;
}();

}  // namespace

void RacingLevelData::Reflect(engine::TypeBuilder<RacingLevelData>& type) {
    ReflectSingleton(type);
    type.Field("Laps", &RacingLevelData::Laps)
        .Field("MaxPoints", &RacingLevelData::MaxPoints)
        .Field("PointDeductionStartsAtSeconds", &RacingLevelData::PointDeductionStartsAtSeconds)
        .Field("PointDeductionPerSecond", &RacingLevelData::PointDeductionPerSecond);
}
TROMBLE_COMPONENT(RacingLevelData);

TimePointRule RacingLevelData::CurrentTimePoints() {
    const RacingLevelData* level = Instance();
    return level ? level->TimePoints() : TimePointRule{};
}

bool RacingLevelData::HasPlayerCar() const { return engine::FindObjectOfType<PlayerCar>(true) != nullptr; }

void RacingLevelData::OnLevelStart() {
    if (PlayerCar* player = PlayerCar::Instance()) player->Initialize();
    // Both lists are emptied before they are filled, so a repeated level start neither keeps old
    // cars nor lists one twice.
    Cars.clear();
    for (Car* car : engine::FindObjectsOfType<Car>()) Cars.emplace_back(car);
    Opponents.clear();
    for (AICar* opponent : engine::FindObjectsOfType<AICar>(true)) Opponents.emplace_back(opponent);
}

void RacingLevelData::OnStartPressed() {
    // Activity is checked at the press and not when collecting, so an opponent switched on or off
    // in between is treated by its present state.
    for (const engine::Ref<AICar>& ref : Opponents)
        if (AICar* opponent = ref.Get(); opponent && opponent->gameObject().activeInHierarchy()) opponent->StartRace();
}

void RacingLevelData::OnRaceLive() {
    if (PlayerCar* player = PlayerCar::Instance()) player->OnGameStart();
}

// This reorders Cars itself and may shorten it, so an index into the list does not keep pointing
// at the same car.
void RacingLevelData::UpdateRankings() { RaceRanking::Rank(Cars); }

int RacingLevelData::PlayerRank() const {
    const PlayerCar* player = PlayerCar::Instance();
    return player ? player->Rank : 0;
}

void RacingLevelData::OnRaceOver() {
    if (PlayerCar* player = PlayerCar::Instance()) player->OnGameOver();
}

}  // namespace tromble
