// The race rules: laps through the goal and midpoint lines, the game manager's racing branch
// (countdown, ranking updates, the end after the last lap), ranking by progress and the score.
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/racing/race/RaceRanking.h"
#include "game/racing/race/RaceScore.h"
#include "tests/game/racing/RaceTestSupport.h"

using namespace tromble;
using tromble::testing::RaceTest;

namespace {

// ----- laps -----

class LapCountTest : public RaceTest {
protected:
    // The manager is made before the cars and lines, so it is there when a crossing reports a lap.
    // The tags tell the player's car from the computer's.
    void SetUp() override {
        RaceTest::SetUp();
        manager = MakeRacingManager();
        player = MakeCar("PlayerCar", "Player");
        opponent = MakeCar("Opponent", "AICar");
        goal = MakeLine(RacingGoalTrigger::Type::Goal);
        midpoint = MakeLine(RacingGoalTrigger::Type::Midpoint);
    }
    // Calls the line's handler directly with one of the car's colliders, so no physics step is
    // needed and positions play no part.
    void Cross(RacingGoalTrigger* line, Car* car) { line->OnTriggerEnter(ColliderOf(*car)); }
    /// One full lap: the midpoint, then the goal.
    void Lap(Car* car) {
        Cross(midpoint, car);
        Cross(goal, car);
    }
    GameManager* manager = nullptr;
    Car* player = nullptr;
    Car* opponent = nullptr;
    RacingGoalTrigger* goal = nullptr;
    RacingGoalTrigger* midpoint = nullptr;
};

TEST_F(LapCountTest, TheFirstCrossingStartsLapOneAndLaterLapsNeedTheMidpoint) {
    Cross(goal, player);  // the start: every car begins with the midpoint flag set
    EXPECT_EQ(player->Lap, 0);
    // The car counts from -1 and the manager from 0, so after the same crossing the manager is one
    // ahead: it holds the lap being driven, the car the laps completed.
    EXPECT_EQ(manager->Lap, 1);
    EXPECT_FALSE(player->MidpointAchieved);
    // The first crossing used up the midpoint flag, so these two must count nothing until the
    // midpoint sets it again.
    Cross(goal, player);  // back over the line (reversing), no midpoint in between
    Cross(goal, player);
    EXPECT_EQ(player->Lap, 0);
    EXPECT_EQ(manager->Lap, 1);
    Lap(player);
    EXPECT_EQ(player->Lap, 1);
    EXPECT_EQ(manager->Lap, 2);
}

TEST_F(LapCountTest, ComputerCarsCountTheirOwnLapsOnly) {
    Cross(goal, opponent);
    Lap(opponent);
    // Two counted crossings take the opponent from -1 to 1, while the manager, which follows the
    // player alone, stays at 0.
    EXPECT_EQ(opponent->Lap, 1);
    EXPECT_EQ(manager->Lap, 0);
    EXPECT_EQ(player->Lap, -1);
}

TEST_F(LapCountTest, CollidersWithoutTheTagsOrWithoutACarCountNothing) {
    Car* untagged = MakeCar("Crate", "Untagged");
    Cross(goal, untagged);
    EXPECT_EQ(untagged->Lap, -1);
    // The reverse of the crate: the right tag but no Car on the object or above it, which must be
    // ignored and not crash.
    engine::GameObject* bare = world.CreateGameObject("PlayerShadow");
    bare->SetTag("Player");
    auto* collider = bare->AddComponent<engine::SphereCollider>();
    goal->OnTriggerEnter(*collider);
    EXPECT_EQ(manager->Lap, 0);
}

TEST_F(LapCountTest, ACarIsFoundOnAColliderOfItsBody) {
    engine::GameObject* wheel = world.CreateGameObject("WheelCollider");
    // The handler checks the tag on the collider's own object, so the wheel carries it too; the
    // Car itself is found on the parent.
    wheel->SetTag("Player");
    wheel->transform().SetParent(&player->transform());
    goal->OnTriggerEnter(*wheel->AddComponent<engine::SphereCollider>());
    EXPECT_EQ(player->Lap, 0);
    EXPECT_EQ(manager->Lap, 1);
}

TEST_F(LapCountTest, TheRaceEndsWhenTheLapAfterTheLastBegins) {
    int lapsAdded = 0;
    auto subscription = GameManager::OnLapAdded.Subscribe([&] { ++lapsAdded; });
    // Brings the manager to lap 1; the two full laps after it reach 3, and a further one reaches 4
    // and ends the race.
    Cross(goal, player);
    Lap(player);
    Lap(player);
    EXPECT_EQ(manager->Lap, 3);  // the last lap is driven
    EXPECT_NE(manager->GameState, GameState::LevelEnd);
    EXPECT_EQ(race->raceOvers, 0);
    Lap(player);
    EXPECT_EQ(manager->Lap, 4);
    EXPECT_EQ(lapsAdded, 4);
    EXPECT_EQ(manager->GameState, GameState::LevelEnd);
    EXPECT_EQ(race->raceOvers, 1);
    int completions = 0;
    // Subscribed only after the finish, so it counts repeated completions and not the regular one.
    auto completed = GameManager::OnCompleted.Subscribe([&] { ++completions; });
    Lap(player);  // rolling on over the line after the finish
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(race->raceOvers, 1);
}

// ----- the game manager's racing branch -----

TEST_F(RaceTest, TheGameManagerFindsTheRaceAndPlaysItsStartCountdownAndEnd) {
    GameManager* manager = MakeRacingManager();
    EXPECT_EQ(GameManager::GameMode, GameMode::Racing);
    EXPECT_EQ(race->levelStarts, 1);
    EXPECT_TRUE(engine::Input::MultiTouchEnabled());
    manager->StartGame();
    EXPECT_EQ(race->startPresses, 1);  // the computer cars leave at the press
    manager->StartGame();              // a second press changes nothing
    EXPECT_EQ(race->startPresses, 1);
    // 2.9 s and then 0.2 s put one check on each side of the 3 s countdown, with 0.1 s to spare
    // both ways.
    Seconds(2.9f);
    EXPECT_EQ(manager->GameState, GameState::WaitingForStart);
    EXPECT_EQ(race->liveCalls, 0);
    Seconds(0.2f);
    EXPECT_EQ(manager->GameState, GameState::Ingame);
    EXPECT_EQ(race->liveCalls, 1);
    // Kept for two checks: that the ranking was already updated during the countdown, and below
    // that it stands still once the race is over.
    const int updates = race->rankingUpdates;
    // 180 updates within 3.1 s is a little under 60 a second, which leaves room for a few frames.
    EXPECT_GE(updates, 180);  // once a frame since the press
    manager->OnLevelCompleted();
    Frames(10);
    EXPECT_EQ(race->rankingUpdates, updates);
    EXPECT_EQ(race->raceOvers, 1);
}

TEST_F(RaceTest, AWalkingLevelHasNoRace) {
    GameManager* manager = MakeGameManager(GameState::WaitingForStart);
    EXPECT_EQ(GameManager::GameMode, GameMode::Walking);
    EXPECT_EQ(manager->Race(), nullptr);
    // A walking level has no race to ask for its lap count, so the call must cope with the null
    // from Race().
    manager->AddLap();  // no race: nothing ends
    EXPECT_EQ(manager->GameState, GameState::WaitingForStart);
}

TEST_F(RaceTest, PointsAddUpAndAreAnnounced) {
    GameManager* manager = MakeRacingManager();
    int announced = 0;
    auto subscription = GameManager::OnPointsAdded.Subscribe([&] { ++announced; });
    manager->AddPoints(150);
    manager->AddPoints(250);
    EXPECT_EQ(manager->Points, 400);
    EXPECT_EQ(announced, 2);
}

// ----- ranking -----

TEST_F(RaceTest, CarsAreRankedByLapsThenByProgressInTheLap) {
    // Lap plus progress gives 0.95, 1.10, 1.80 and -1.0, so the ranks from 0 up go to 1.80, 1.10,
    // 0.95 and -1.0. The list is given out of order, and the car with the highest progress in its
    // lap is only third.
    struct Entry {
        const char* name;
        int lap;
        float progress;
        int expectedRank;
    };
    const Entry entries[] = {{"AlmostThroughFirstLap", 0, 0.95f, 2},
                             {"SecondLapEarly", 1, 0.10f, 1},
                             {"SecondLapLate", 1, 0.80f, 0},
                             {"NotStarted", -1, 0.0f, 3}};
    std::vector<engine::Ref<Car>> cars;
    for (const Entry& entry : entries) {
        Car* car = MakeCar(entry.name, "AICar");
        car->Lap = entry.lap;
        car->LapProgress = entry.progress;
        cars.emplace_back(car);
    }
    RaceRanking::Rank(cars);
    for (const Entry& entry : entries) {
        Car* car = nullptr;
        // Looked up by name, as Rank is free to reorder the list and an index would no longer
        // match its entry.
        for (const engine::Ref<Car>& ranked : cars)
            if (ranked->name() == entry.name) car = ranked.Get();
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->Ranking, entry.expectedRank) << entry.name;
    }
}

TEST_F(RaceTest, ACarWhoseObjectIsGoneDropsOutOfTheRanking) {
    std::vector<engine::Ref<Car>> cars{engine::Ref<Car>(MakeCar("A", "AICar")),
                                       engine::Ref<Car>(MakeCar("B", "AICar"))};
    // Puts B ahead, so A would get rank 1 if the destroyed car were still counted.
    cars[1]->Lap = 2;
    engine::Destroy(&cars[1]->gameObject());
    // Lets the destruction take effect before the ranking looks at the references.
    Frames(1);
    RaceRanking::Rank(cars);
    // Rank removes the dead reference from the caller's own list, not from a copy.
    ASSERT_EQ(cars.size(), 1u);
    EXPECT_EQ(cars[0]->Ranking, 0);
}

// ----- the final score -----

TEST(RaceScoreTest, TimePointsShrinkPerWholeSecondPastTheStartOfDeductionAndStayInRange) {
    const TimePointRule defaults;
    struct Case {
        float seconds;
        int points;
    };
    // By default 100 points go for each whole second past 30: 30.99 s has none yet, 31 s has one,
    // and 129.99 s has 99, leaving 100. At 600 s the sum would be far below zero and is held at 0.
    for (const Case& c : {Case{0.0f, 10000}, Case{10.0f, 10000}, Case{30.99f, 10000}, Case{31.0f, 9900},
                          Case{45.5f, 8500}, Case{129.99f, 100}, Case{130.0f, 0}, Case{600.0f, 0}}) {
        EXPECT_EQ(RaceScore::TimePointsFor(c.seconds, defaults), c.points) << c.seconds << " s";
    }
    // The values are the starting points, the second the deduction begins and the points lost per
    // second. Neither 10005 nor 33 is a multiple of 10, which brings out the upper limit and the
    // rounding down.
    const TimePointRule odd{10005, 20, 33};
    EXPECT_EQ(RaceScore::TimePointsFor(5.0f, odd), 10000);  // clamped, then down to a multiple of 10
    EXPECT_EQ(RaceScore::TimePointsFor(22.0f, odd), 9930);  // 10005 - 2 x 33 = 9939
}

TEST(RaceScoreTest, RankPointsForThePodiumOnlyAndTheTotalAddsTheObjectPoints) {
    // Ranks count from 0, so 3 is fourth place and the first one without points.
    for (const auto& [rank, points] : {std::pair{0, 3000}, {1, 2000}, {2, 1000}, {3, 0}, {7, 0}})
        EXPECT_EQ(RaceScore::RankPointsFor(rank), points) << "rank " << rank;
    // 45.5 s is 15 whole seconds over, so 10000 - 1500 = 8500; with 2000 for second place and 730
    // passed through unchanged, the total is 11230.
    const RaceScore score = RaceScore::Of(45.5f, 1, 730, TimePointRule{});
    EXPECT_EQ(score.TimePoints, 8500);
    EXPECT_EQ(score.RankPoints, 2000);
    EXPECT_EQ(score.PhysicsPoints, 730);
    EXPECT_EQ(score.Total(), 11230);
}

}  // namespace
