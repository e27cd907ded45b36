// A chaser on a straight 40-unit path along +z: its pace against the figure's distance, its
// crash at the end, the items that blow it up, and the starter that swaps it in.
#include "../level/LevelObjectTestSupport.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"
#include "game/enemies/ChaserCustomEvent.h"
#include "game/enemies/ChaserGeneric.h"

namespace tromble::testing {
namespace {

using engine::Vec3;

// Sets up a running game with the figure 8 units along the path, so a pot starting at z = 0 is
// near enough to keep its own pace. Expected positions in the tests follow from speed times time
// along z.
class ChaserTest : public LevelObjectTest {
protected:
    void SetUp() override {
        LevelObjectTest::SetUp();
        manager = MakeGameManager(GameState::Ingame);
        missions = MakeMissionManager(level);
        player = MakePlayer(Vec3(0.0f, 0.0f, 8.0f));
        path = Object("PotPath")->AddComponent<engine::Spline>();
        path->points = {Vec3(0.0f), Vec3(0.0f, 0.0f, 20.0f), Vec3(0.0f, 0.0f, 40.0f)};
    }

    /// The pot on its path, not yet running; its deadly collider is a child trigger.
    ChaserGeneric* MakePot(float followSpeed, bool active = true) {
        // Created inactive so that the body, the follower and the chaser's fields are all in place
        // before the components wake.
        engine::GameObject* pot = world.CreateGameObject("PotChaser", false);
        pot->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        pot->AddComponent<engine::BoxCollider>()->SetSize(Vec3(1.0f));
        auto* follower = pot->AddComponent<engine::SplineFollower>();
        follower->spline = engine::Ref<engine::Spline>(path);
        // The pot must not move by itself on activation; InitializeFollow is what sets it going.
        follower->autoFollow = false;
        engine::GameObject* blade = world.CreateGameObject("Deadly");
        blade->transform().SetParent(&pot->transform(), false);
        // The fixture remembers only the latest pot's collider, so a test that makes several pots
        // can check just the last one through `deadly`.
        deadly = blade->AddComponent<engine::BoxCollider>();
        deadly->SetIsTrigger(true);
        engine::GameObject* lid = world.CreateGameObject("Lid");
        lid->transform().SetParent(&pot->transform(), false);
        auto* chaser = pot->AddComponent<ChaserGeneric>();
        chaser->followSpeed = followSpeed;
        chaser->collectableItemMaxAmount = 2;
        chaser->chaserDeathCollider = engine::Ref<engine::Collider>(deadly);
        chaser->ObjectsTohideOnExplosion = {engine::Ref<engine::GameObject>(lid)};
        chaser->m_missionDefeatType = MissionSubType::Defeat_PotChaser;
        if (active) pot->SetActive(true);
        return chaser;
    }

    ChaserGeneric* RunningPot(float followSpeed) {
        ChaserGeneric* pot = MakePot(followSpeed);
        pot->InitializeFollow();
        return pot;
    }

    float Z(const ChaserGeneric& pot) const { return pot.transform().position().z; }
    int Defeats() const { return Progress(*missions, MissionType::Defeat); }

    // Three reports needed, so each report shows in the count.
    LevelDefinition level = MakeLevel({{MissionType::FinishLevel, MissionSubType::None, 0},
                                       {MissionType::Defeat, MissionSubType::Defeat_PotChaser, 3},
                                       {MissionType::Physics, MissionSubType::Physics_SodaCan, 5}});
    GameManager* manager = nullptr;
    MissionManager* missions = nullptr;
    PlayerCharacter* player = nullptr;
    engine::Spline* path = nullptr;
    engine::BoxCollider* deadly = nullptr;
};

TEST_F(ChaserTest, RunsAtItsOwnPaceNearTheFigureAndAtTenWhenFarBehind) {
    const struct {
        float followSpeed;
        float distance;
        float pace;
    } cases[] = {{2.0f, 5.0f, 2.0f}, {2.0f, 16.0f, 2.0f}, {2.0f, 16.01f, 10.0f}, {12.0f, 16.01f, 10.0f}};
    // The limit of 16 units still counts as near: 16 keeps the pot's own pace and 16.01 switches
    // to 10. The last case shows that 10 is a fixed pace and not a minimum, since a pot with a
    // speed of 12 drops to it.
    for (const auto& c : cases) {
        ChaserGeneric* pot = RunningPot(c.followSpeed);
        pot->StopMovement();  // held in place: the pace rule still runs
        Frames(1);
        // The distance is laid off sideways from where the pot stands, so it is exact wherever the
        // pot has stopped.
        player->transform().SetPosition(pot->transform().position() + Vec3(c.distance, 0.0f, 0.0f));
        Frames(1);
        EXPECT_FLOAT_EQ(pot->Follower()->followSpeed, c.pace) << c.followSpeed << " at " << c.distance;
        engine::Destroy(&pot->gameObject());
        // Lets the destroyed pot go before the next case builds its own on the same path.
        Frames(1);
    }
}

TEST_F(ChaserTest, FollowsItsPathAndCatchesUpWhenBehind) {
    ChaserGeneric* pot = RunningPot(2.0f);
    Seconds(1.0f);
    EXPECT_NEAR(Z(*pot), 2.0f, 0.1f);
    EXPECT_NEAR(pot->transform().position().x, 0.0f, 1e-4f);
    // The figure is now 34 units ahead of the pot at z = 2, so the pot takes the pace of 10 and
    // covers 10 units in the next second.
    player->transform().SetPosition(Vec3(0.0f, 0.0f, 36.0f));
    Seconds(1.0f);
    EXPECT_NEAR(Z(*pot), 12.0f, 0.2f);  // 10 units a second until 16 units from the figure
    // From z = 12 it needs 0.8 s at 10 to reach 20; the remaining 0.2 s at 2 adds 0.4.
    Seconds(1.0f);
    EXPECT_NEAR(Z(*pot), 20.4f, 0.25f);  // 16 units behind at z = 20, then its own pace
}

TEST_F(ChaserTest, StandsWhereItIsOutsideTheRun) {
    ChaserGeneric* pot = RunningPot(2.0f);
    Seconds(1.0f);
    for (GameState state : {GameState::LevelEnd, GameState::WaitingForRevive, GameState::WaitingForStart}) {
        manager->SetGameState(state);
        // One frame passes before the position is noted, so the pot has seen the new state and any
        // last movement is not counted.
        Frames(1);
        const float held = Z(*pot);
        Seconds(1.0f);
        EXPECT_FLOAT_EQ(Z(*pot), held) << engine::EnumToString(state);
    }
    manager->SetGameState(GameState::Ingame);
    Seconds(0.5f);
    // It had reached about 2 before the stops, and half a second at 2 units a second brings it to
    // about 3.
    EXPECT_GT(Z(*pot), 2.5f);
}

TEST_F(ChaserTest, CrashesAtTheEndOfItsPathAndReportsTheDefeatOnce) {
    ChaserGeneric* pot = RunningPot(8.0f);
    // The figure stands 8 units past the end, out of the pot's way. The pot runs at 10 up to z =
    // 32, which takes 3.2 s, then at 8 for the last 8 units, so it arrives after about 4.2 s.
    player->transform().SetPosition(Vec3(0.0f, 0.0f, 48.0f));
    Seconds(5.0f);
    EXPECT_GE(Z(*pot), 39.9f);
    // The crash takes the follower away and hands the pot to physics, which is why its body is no
    // longer kinematic.
    EXPECT_EQ(pot->Follower(), nullptr);
    EXPECT_FALSE(pot->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_EQ(Defeats(), 1);
    // Further frames at the end of the path must not report the defeat again.
    Seconds(2.0f);
    EXPECT_EQ(Defeats(), 1);
}

TEST_F(ChaserTest, StaysAtTheEndWhenToldTo) {
    ChaserGeneric* pot = RunningPot(8.0f);
    // Set after the pot has started, so the flag has to be read when the end is reached, not at
    // the start.
    pot->stayAliveAtEnd = true;
    player->transform().SetPosition(Vec3(0.0f, 0.0f, 48.0f));
    Seconds(6.0f);
    EXPECT_NE(pot->Follower(), nullptr);
    EXPECT_TRUE(pot->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_EQ(Defeats(), 0);
}

TEST_F(ChaserTest, ARevivePutsItBackNearTheStartOfItsPath) {
    ChaserGeneric* pot = RunningPot(4.0f);
    Seconds(2.0f);
    ASSERT_GT(Z(*pot), 7.0f);
    player->Die(DeathCause::Squished);
    manager->Revive();
    Frames(1);
    // The pot comes back 4 units along its 40-unit path, not at the first point.
    EXPECT_NEAR(Z(*pot), 4.0f, 0.1f);  // at most one frame on before it sees the run is waiting
}

// With a maximum of 2 the first item changes nothing but the count. The second switches off the
// deadly collider, hides the lid, stops the follower and reports a defeat; the third reports
// another, as the amount is still at or above the maximum.
TEST_F(ChaserTest, ExplodesOnTheItemThatReachesTheMaximumAndOnEveryFurtherOne) {
    ChaserGeneric* pot = RunningPot(2.0f);
    engine::GameObject* lid = pot->ObjectsTohideOnExplosion[0].Get();
    pot->CollectItem();
    EXPECT_TRUE(deadly->enabled());
    EXPECT_TRUE(lid->activeSelf());
    EXPECT_EQ(Defeats(), 0);
    pot->CollectItem();
    EXPECT_FALSE(deadly->enabled());
    EXPECT_FALSE(lid->activeSelf());
    EXPECT_FALSE(pot->Follower()->autoFollow);
    EXPECT_EQ(Defeats(), 1);
    pot->CollectItem();
    EXPECT_EQ(pot->collectableItemAmount, 3);
    EXPECT_EQ(Defeats(), 2);
}

TEST_F(ChaserTest, StoppedItIsHarmlessAndStillThenRunsAgain) {
    ChaserGeneric* pot = RunningPot(2.0f);
    Seconds(0.5f);
    pot->StopMovement();
    const float held = Z(*pot);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(Z(*pot), held);
    EXPECT_FALSE(deadly->enabled());
    pot->ContinueMovement();
    Seconds(1.0f);
    // A full second at 2 units a second adds about 2, so 1.5 leaves room for a late first frame.
    EXPECT_GT(Z(*pot), held + 1.5f);
    EXPECT_TRUE(deadly->enabled());
}

TEST_F(ChaserTest, TheStarterSwapsItselfForTheRunningChaser) {
    // The pot stays inactive and InitializeFollow is not called here, so the movement checked at
    // the end can only come from the starter.
    ChaserGeneric* pot = MakePot(2.0f, false);
    engine::GameObject* resting = Object("RestingPot", Vec3(0.0f));
    auto* starter = resting->AddComponent<ChaserCustomEvent>();
    starter->chaserGeneric = engine::Ref<ChaserGeneric>(pot);
    starter->InitializeChaser();
    EXPECT_TRUE(pot->gameObject().activeSelf());
    EXPECT_FALSE(resting->activeSelf());
    Seconds(1.0f);
    EXPECT_NEAR(Z(*pot), 2.0f, 0.1f);
}

}  // namespace
}  // namespace tromble::testing
