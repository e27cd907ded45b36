/*
 * Checks two road hazards against the player and the revive cycle: a trigger that releases a
 * waiting car, and a follower that moves a truck along by itself. Both tests let the hazard act,
 * run the game manager through a revive and look at what was reset. The manager has to exist
 * before the hazards, so SetUp makes it first, already in the running state.
 */
#include <gtest/gtest.h>

#include "game/racing/CarFollower.h"
#include "game/racing/CarKiller.h"
#include "tests/game/level/LevelObjectTestSupport.h"

namespace tromble::testing {
namespace {

class HazardCarTest : public LevelObjectTest {
protected:
    void SetUp() override {
        LevelObjectTest::SetUp();
        manager = MakeGameManager(GameState::Ingame);
    }
    /// A revive after a failure; the run goes on.
    void ReviveRun() {
        // Goes through the waiting state first, so Revive is called from the state a failed run
        // would be in, and then sets the run going again.
        manager->SetGameState(GameState::WaitingForRevive);
        manager->Revive();
        manager->SetGameState(GameState::Ingame);
    }
    GameManager* manager = nullptr;
};

TEST_F(HazardCarTest, ACarKillerReleasesItsCarOnThePlayerAndRearmsOnRevive) {
    PlayerCharacter* player = MakePlayer(engine::Vec3(0.0f, 0.5f, -10.0f));
    engine::GameObject* car = Object("KillerCar");
    car->SetActive(false);
    engine::GameObject* trigger = TriggerVolume("CarKillerTrigger", engine::Vec3(0.0f, 0.5f, 0.0f));
    auto* killer = trigger->AddComponent<CarKiller>();
    killer->m_car = car;
    trigger->SetActive(true);
    Frames(1);
    // The player starts 10 units short of the trigger and is moved in only after a frame has
    // passed, so the release comes from entering and not from starting inside.
    player->transform().SetPosition(engine::Vec3(0.0f, 0.5f, 0.0f));
    Frames(2);
    EXPECT_TRUE(car->activeSelf()) << "released when the player walks in";
    trigger->transform().SetPosition(engine::Vec3(5.0f, 0.5f, 0.0f));  // moved by its clip
    ReviveRun();
    Frames(1);
    EXPECT_FALSE(car->activeSelf());
    EXPECT_FLOAT_EQ(trigger->transform().position().x, 0.0f) << "back where it was enabled";
}

TEST_F(HazardCarTest, ACarFollowerDrivesToItsEndAndStaysThereAfterARevive) {
    PlayerCharacter* player = MakePlayer(engine::Vec3(0.0f, 0.5f, 50.0f));
    engine::GameObject* truck = Object("Truck", engine::Vec3(0.0f, 0.0f, 0.0f));
    engine::GameObject* follower = Object("Follower");
    auto* drive = follower->AddComponent<CarFollower>();
    drive->m_movingObject = truck;
    drive->m_speed = 10.0f;
    drive->m_endDistance = 30.0f;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(truck->transform().position().z, 0.0f) << "idle until initialized";
    drive->Initialize();
    Seconds(1.0f);
    EXPECT_NEAR(truck->transform().position().z, 10.0f, 0.5f);
    ReviveRun();
    // Read after the revive, so the gap is measured from where the revive left the player; with
    // the player at z = 50 the truck belongs at 20.
    const float revivedAt = player->transform().position().z;
    EXPECT_NEAR(truck->transform().position().z, revivedAt - 30.0f, 0.01f) << "30 units behind the revived player";
    Seconds(1.5f);
    EXPECT_TRUE(drive->m_isFinished);
    const float stopped = truck->transform().position().z;
    // The first revive moved the truck because it was still driving; this one comes after the
    // finish and must leave it where it stopped.
    ReviveRun();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(truck->transform().position().z, stopped);
}

}  // namespace
}  // namespace tromble::testing
