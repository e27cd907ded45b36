// A race with the real player's car on a straight road: the countdown keeps the car still, the
// race goes live 3 s after the press, the ranking reaches the player's car, and the end stops it.
#include "engine/core/RunReport.h"
#include "game/racing/race/RacingLevelData.h"
#include "tests/game/racing/CarTestSupport.h"

using namespace tromble;
using tromble::testing::CarTest;

namespace {

class RaceStartTest : public CarTest {
protected:
    void SetUp() override {
        CarTest::SetUp();
        Road();
        car = MakeCar(engine::Vec3(0.0f, 0.5f, 0.0f));
        rival = world.CreateGameObject("RivalCar")->AddComponent<Car>();
        world.CreateGameObject("Race")->AddComponent<RacingLevelData>();
        manager = MakeGameManager(GameState::WaitingForStart);
    }
    void TearDown() override {
        GameManager::GameMode = GameMode::Walking;
        CarTest::TearDown();
    }
    float Travelled() const { return car->transform().position().z; }

    PlayerCar* car = nullptr;
    Car* rival = nullptr;
    GameManager* manager = nullptr;
};

TEST_F(RaceStartTest, TheCountdownKeepsTheCarStillUntilTheRaceGoesLive) {
    ASSERT_EQ(GameManager::GameMode, GameMode::Racing);
    ASSERT_NE(manager->Race(), nullptr);
    EXPECT_EQ(RacingLevelData::Instance()->Cars.size(), 2u);
    Seconds(1.0f);  // the car settles on the road
    const float start = Travelled();
    manager->StartGame();
    Seconds(2.9f);
    EXPECT_FALSE(car->Driving);
    EXPECT_NEAR(Travelled(), start, 0.05f);
    Seconds(0.2f);
    EXPECT_TRUE(car->Driving);
    EXPECT_EQ(manager->GameState, GameState::Ingame);
    Seconds(1.0f);
    EXPECT_GT(Travelled(), start + 2.0f);
}

TEST_F(RaceStartTest, TheRankingReachesThePlayersCarAndTheEndStopsIt) {
    manager->StartGame();
    rival->Lap = 1;  // a lap ahead
    Seconds(3.5f);
    EXPECT_EQ(car->Rank, 1);
    EXPECT_EQ(manager->Race()->PlayerRank(), 1);
    rival->Lap = -1;
    car->m_car->LapProgress = 0.5f;  // both before the line, the player further round
    Frames(2);
    EXPECT_EQ(car->Rank, 0);
    manager->OnLevelCompleted();
    EXPECT_FALSE(car->Driving);
    rival->Lap = 3;
    Frames(2);
    EXPECT_EQ(car->Rank, 0);  // no ranking after the end
}

TEST_F(RaceStartTest, TheRunReportNamesTheRacesLapsRankScoreAndTime) {
    manager->StartGame();
    Seconds(3.0f + 35.5f);  // 35.5 s of race time: 9500 time points
    manager->Lap = 2;
    manager->AddPoints(120);
    rival->Lap = 5;
    Frames(2);  // ranked after the frame's updates, copied by the car in the next
    nlohmann::json report;
    engine::RunReport::Fill(report);
    const nlohmann::json& race = report["race"];
    EXPECT_EQ(race["laps"], 2);
    EXPECT_EQ(race["lapsOfRace"], 3);
    EXPECT_EQ(race["rank"], 2);  // 1-based: behind the rival
    EXPECT_EQ(race["points"], 120);
    EXPECT_NEAR(race["time"].get<float>(), 35.5f, 0.05f);
    EXPECT_EQ(race["score"], 9500 + 2000 + 120);
    EXPECT_EQ(race["finished"], false);
}

}  // namespace
