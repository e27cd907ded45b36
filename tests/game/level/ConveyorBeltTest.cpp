// The treadmill's belt carries the walking figure: the pivot foot travels with the running belt
// during a run, not when the belt is off, outside a run, after a step onto other ground, nor past
// the belt's end.
#include "game/level/ConveyorBelt.h"
#include "tests/game/player/PlayerSceneSupport.h"

namespace tromble {
namespace {

using engine::Vec3;

class ConveyorBeltTest : public tromble::testing::PlayerSceneTest {
protected:
    /// Static ground under the right foot, a belt 4 long along z under the left foot (its end at
    /// z = 2), running along +z at 1 unit a second; the run is on and the left foot the pivot.
    void SetUp() override {
        PlayerSceneTest::SetUp();
        AddGround({1.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 4.0f});
        engine::GameObject* beltObject = AddGround({-1.05f, 0.0f, 0.0f}, {1.9f, 1.0f, 4.0f}, "MovingGround");
        belt = beltObject->AddComponent<ConveyorBelt>();
        belt->m_direction = Vec3(0.0f, 0.0f, 2.0f);  // any length: only the direction counts
        belt->m_speed = 1.0f;
        AddPlayer();
        BeginLevel();
        StartRun();
        Tap();
        ASSERT_EQ(player->CurrentLeg.Get(), Left());
        ASSERT_EQ(player->transform().parent(), &beltObject->transform());
    }

    ConveyorBelt* belt = nullptr;
};

TEST_F(ConveyorBeltTest, TheRunningBeltCarriesThePivotFootOnlyDuringARun) {
    struct Case {
        const char* name;
        bool running;
        GameState state;
        float travel;  // of the pivot foot along z in one second
    };
    const Case cases[] = {
        {"running belt", true, GameState::Ingame, 1.0f},
        {"belt not started", false, GameState::Ingame, 0.0f},
        {"revive offer open", true, GameState::WaitingForRevive, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        belt->m_running = c.running;
        manager->SetGameState(c.state);
        const float before = Left()->GetPivotPoint().z;
        Seconds(1.0f);
        EXPECT_NEAR(Left()->GetPivotPoint().z - before, c.travel, 0.03f);
    }
}

TEST_F(ConveyorBeltTest, AStepOntoOtherGroundLeavesTheBelt) {
    belt->Run();
    Tap();  // the right foot, on static ground, becomes the pivot
    ASSERT_EQ(player->CurrentLeg.Get(), Right());
    const Vec3 foot = Right()->GetPivotPoint();
    Seconds(1.0f);
    EXPECT_NEAR(Right()->GetPivotPoint().z, foot.z, 0.05f);  // the lean alone shifts the foot a little
    EXPECT_EQ(player->transform().parent(), nullptr);
}

TEST_F(ConveyorBeltTest, AFigureCarriedOffTheEndStopsThere) {
    belt->Run();
    Seconds(4.0f);  // twice as long as the belt is left under the foot
    const float foot = Left()->GetPivotPoint().z;
    EXPECT_GT(foot, 2.0f);
    EXPECT_LT(foot, 2.0f + LegPivotPoint::kContactRadius + 0.05f);
}

}  // namespace
}  // namespace tromble
