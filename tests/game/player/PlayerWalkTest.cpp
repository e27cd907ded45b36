// The walking figure in a small physics level: level start, steps, the swing, quick steps, the
// dash, moving ground, the idle hop and the base swing speed.
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"
#include "game/player/Character.h"
#include "game/progress/SaveData.h"
#include "tests/game/player/PlayerSceneSupport.h"

using namespace tromble;
using engine::Vec3;

namespace {

// Steps a real physics world frame by frame and checks where the figure ends up, which foot it
// pivots on and what state the game manager is in. A test builds ground and player, runs the first
// frame so the manager initializes the figure, and sets the run going, since taps do nothing
// before that. Fed touches then pass through the input component to the figure, which swaps its
// pivot foot, dashes or dies. A frame lasts 1/60 s, so expected angles and delays follow from
// frame counts. The base speed tests at the end instead build separate worlds and call Initialize
// directly.
class PlayerWalkTest : public tromble::testing::PlayerSceneTest {
protected:
    float Yaw() const { return player->transform().eulerAngles().y; }
    engine::Animation* HopPlayer() const { return player->AnimController()->m_hopAnimator.Get(); }
    /// A swipe straight up the screen (a dash straight ahead without a camera).
    void SwipeUp() { Swipe({360.0f, 400.0f}, {360.0f, 700.0f}); }
};

// The setup is spelled out instead of using StartOnFloor, because the checks need the figure
// between its initialization and the start of the run.
TEST_F(PlayerWalkTest, LevelStartBuildsTheChosenModelAndWaitsIdleWithoutColliders) {
    AddFloor();
    AddPlayer();
    // A stand-in model placed in the scene is replaced by the chosen one.
    engine::GameObject* standIn = world.CreateGameObject("StandIn", false);
    standIn->AddComponent<Character>();
    standIn->transform().SetParent(&player->transform(), false);
    standIn->SetActive(true);
    engine::Ref<engine::GameObject> standInRef(standIn);
    BeginLevel();
    Frame();

    EXPECT_FALSE(standInRef);
    EXPECT_EQ(player->GetCharacterName(), "Tester");
    ASSERT_NE(Left(), nullptr);
    ASSERT_NE(Right(), nullptr);
    EXPECT_EQ(Left()->name(), "FootL");
    EXPECT_EQ(player->CurrentLeg.Get(), Right());
    // The revive leg is set from the start, so a death before any successful step still has a foot
    // to stand on.
    EXPECT_EQ(player->ReviveLeg(), Right());
    EXPECT_TRUE(player->m_rb->isKinematic());
    EXPECT_TRUE(player->CanDoSpecial());
    EXPECT_EQ(player->AudioController.Get(), player->GetComponent<CharacterAudioController>());
    // Shadows leave the model so its lean does not tilt them.
    ASSERT_FALSE(player->CharacterModel()->m_shadowProjectors.empty());
    EXPECT_EQ(player->CharacterModel()->m_shadowProjectors[0]->transform().parent(), nullptr);
    ASSERT_EQ(player->Colliders().size(), 2u);  // torso and hat
    for (const auto& collider : player->Colliders()) {
        EXPECT_EQ(collider->tag(), "Player");
        EXPECT_FALSE(collider->enabled()) << collider->name() << " while waiting for the first press";
    }
    // Colliders follow the game state: the frame after the run starts switches them on.
    StartRun();
    Frame();
    for (const auto& collider : player->Colliders()) EXPECT_TRUE(collider->enabled()) << collider->name();
}

// The press and the release can both cause a step, but one touch must give exactly one. The first
// half ends on the left foot, and the second half starts from there, so the expected feet are
// swapped.
TEST_F(PlayerWalkTest, TapStepsOnceOnReleaseAndHoldStepsOnceDuringThePress) {
    StartOnFloor();
    Press();
    EXPECT_EQ(player->CurrentLeg.Get(), Right());
    Release();
    EXPECT_EQ(player->CurrentLeg.Get(), Left());

    Press();
    // Press already ran one frame, so three more make 4 held frames or 0.067 s. The next frame
    // reaches 0.083 s and passes the 0.075 s delay.
    Frames(3);
    EXPECT_EQ(player->CurrentLeg.Get(), Left()) << "no step before the delay";
    Frame();
    EXPECT_EQ(player->CurrentLeg.Get(), Right()) << "the held press steps 0.075 s in";
    Frames(20);
    Release();
    EXPECT_EQ(player->CurrentLeg.Get(), Right()) << "and not again at the release";
}

// BeginLevel has switched input on, so it is the game state alone that holds the step back here.
TEST_F(PlayerWalkTest, NoStepBeforeTheRunStarts) {
    AddFloor();
    AddPlayer();
    BeginLevel();
    Tap();
    EXPECT_EQ(player->CurrentLeg.Get(), Right());
}

TEST_F(PlayerWalkTest, BodySwingsAroundThePivotFootTowardsItsSide) {
    StartOnFloor();
    const Vec3 rightFoot = Right()->GetPivotPoint();
    // 230 degrees/s for 0.1 s gives the 23 degrees expected below.
    Frames(6);  // 0.1 s at 230 degrees/s
    EXPECT_NEAR(player->RotationSpeed, 230.0f, 1e-3f);
    EXPECT_NEAR(Yaw(), 23.0f, 1.0f) << "right pivot: clockwise seen from above";
    EXPECT_NEAR(glm::distance(Right()->GetPivotPoint(), rightFoot), 0.0f, 0.03f);
    // The feet are 0.5 apart, so after 23 degrees the left one is about 0.5 * sin(23) = 0.2 ahead,
    // well over the limit.
    EXPECT_GT(Left()->GetPivotPoint().z, 0.05f) << "the left side swings forward";

    Tap();  // a quick step: 50 degrees/s faster
    const float yawAtStep = Yaw();
    const Vec3 leftFoot = Left()->GetPivotPoint();
    // The new pivot reverses the sign: -280 degrees/s for 0.1 s is -28 degrees. DeltaAngle keeps
    // the comparison right if the yaw wraps past 0 or 360.
    Frames(6);
    EXPECT_NEAR(player->RotationSpeed, -280.0f, 1e-3f);
    EXPECT_NEAR(engine::DeltaAngle(yawAtStep, Yaw()), -28.0f, 1.0f) << "left pivot: anticlockwise";
    // The walk hop lifts the foot a little; it stays in place on the ground plane.
    EXPECT_NEAR(glm::distance(engine::Vec2(Left()->GetPivotPoint().x, Left()->GetPivotPoint().z),
                              engine::Vec2(leftFoot.x, leftFoot.z)),
                0.0f, 0.03f);
}

TEST_F(PlayerWalkTest, LeanGrowsPerFrameUpToTheModelsLimit) {
    StartOnFloor();
    Frames(3);
    EXPECT_FLOAT_EQ(player->StepTilt(), -3.0f) << "right pivot leans by -1 degree a frame";
    // 23 frames would give -23 degrees, but the model's m_stepTilt of 7 caps the lean.
    Frames(20);
    EXPECT_FLOAT_EQ(player->StepTilt(), -7.0f);
    const float roll = player->transform().localEulerAngles().z;
    // Euler angles may be reported from 0 to 360, so a roll of 353 is turned into -7 before
    // comparing.
    EXPECT_NEAR(roll > 180.0f ? roll - 360.0f : roll, -7.0f, 1e-3f);
}

TEST_F(PlayerWalkTest, StepOntoAGapKillsWithNotOnGround) {
    // Ground only under the right foot (x >= 0); the left foot's contact capsule misses it.
    AddGround({2.0f, 0.0f, 0.0f}, {4.0f, 1.0f, 4.0f});
    AddPlayer();
    BeginLevel();
    StartRun();
    // The step moves the pivot to the left foot at x = -0.25, where there is no ground, and death
    // follows within the tap itself.
    Tap();
    EXPECT_EQ(manager->GameState, GameState::WaitingForRevive);
    // While walking the body is kinematic and placed by code. Death hands it over to physics so
    // that it can fall.
    EXPECT_FALSE(player->m_rb->isKinematic());
    EXPECT_LT(player->m_rb->velocity().y, -1.0f) << "the fall starts with a downward impulse";
}

TEST_F(PlayerWalkTest, QuickStepsSpeedTheSwingUpToTheMaximumAndItFallsBackAfterHalfASecond) {
    StartOnFloor();
    // Each quick step adds 50 to the base of 230. The fourth would reach 430 and is held at the
    // maximum of 400, as is the fifth. The sign of RotationSpeed alternates with the foot, hence
    // the absolute value.
    for (const float expected : {280.0f, 330.0f, 380.0f, 400.0f, 400.0f}) {
        Tap();
        Frames(4);
        EXPECT_FLOAT_EQ(player->CurrentMaxRotationSpeed(), expected);
        EXPECT_FLOAT_EQ(std::abs(player->RotationSpeed), expected);
    }
    // Counting the 4 frames after the last tap, this is about 0.47 s without a step, just short of
    // the half second. The next wait passes it.
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(player->CurrentMaxRotationSpeed(), 400.0f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(player->CurrentMaxRotationSpeed(), 230.0f);
    Seconds(0.5f);
    Tap();
    EXPECT_FLOAT_EQ(player->CurrentMaxRotationSpeed(), 230.0f) << "a step after a pause is not quick";
}

TEST_F(PlayerWalkTest, SwipeDashesTheDashDistanceAndRespectsTheCooldown) {
    StartOnFloor();
    const Vec3 start = Position();
    SwipeUp();
    EXPECT_TRUE(player->InSpecial);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f) << "a swipe up the screen heads straight ahead";
    Seconds(0.35f);
    EXPECT_FALSE(player->InSpecial);
    EXPECT_NEAR(Position().z - start.z, 5.0f, 0.2f);
    EXPECT_NEAR(Position().x - start.x, 0.0f, 0.2f);
    EXPECT_NEAR(player->RevivePoint().z, Position().z, 0.2f) << "a dash ending on ground saves a revive point";

    // Under 0.55 s after the dash: ignored (its release is an ordinary step).
    const Vec3 beforeSecond = Position();
    // About 0.35 s have passed since the first dash began, so the cooldown must still be running.
    SwipeUp();
    EXPECT_FALSE(player->InSpecial);
    Seconds(0.35f);
    // The figure keeps swinging around its feet, so its position does change a little. The bound
    // only has to exclude a dash of 5 units.
    EXPECT_LT(glm::distance(Position(), beforeSecond), 1.0f);

    const Vec3 beforeThird = Position();
    SwipeUp();
    EXPECT_TRUE(player->InSpecial);
    Seconds(0.35f);
    EXPECT_GT(glm::distance(Position(), beforeThird), 4.5f);
}

TEST_F(PlayerWalkTest, SwipeToTheRightHeadsRight) {
    StartOnFloor();
    // Without a camera, screen right maps to world +x, which is a yaw of 90 degrees. The player
    // starts at the origin, so x is the distance covered.
    Swipe({300.0f, 400.0f}, {600.0f, 400.0f});
    EXPECT_NEAR(Yaw(), 90.0f, 1e-3f);
    Seconds(0.35f);
    EXPECT_NEAR(Position().x, 5.0f, 0.3f);
}

TEST_F(PlayerWalkTest, DashEndingOverAGapKills) {
    // The ground reaches only to z = 1.5, while a dash of 5 units from the origin ends near z = 5.
    AddGround({0.0f, 0.0f, 0.0f}, {4.0f, 1.0f, 3.0f});
    AddPlayer();
    BeginLevel();
    StartRun();
    SwipeUp();
    // At 0.2 s the figure is already past the edge but still dashing, and the ground check must
    // not kill it yet.
    Seconds(0.2f);
    EXPECT_EQ(manager->GameState, GameState::Ingame) << "dying waits for the end of the dash";
    Seconds(0.2f);
    EXPECT_EQ(manager->GameState, GameState::WaitingForRevive);
    EXPECT_FALSE(player->m_rb->isKinematic());
}

TEST_F(PlayerWalkTest, ReviveReturnsToTheRevivePointUprightAndTheDashIsReadyAtOnce) {
    AddGround({0.0f, 0.0f, 0.0f}, {4.0f, 1.0f, 3.0f});
    AddPlayer();
    BeginLevel();
    StartRun();
    // Ten frames turn the figure by about 38 degrees. The saved yaw therefore differs from both
    // zero and the heading of the dash, and the check after the revive can tell them apart.
    Frames(10);
    Tap();  // a step on ground saves the pose
    const Vec3 savedPoint = player->RevivePoint();
    const float savedYaw = engine::EulerAngles(player->ReviveRotation()).y;
    EXPECT_EQ(player->ReviveLeg(), Left());
    SwipeUp();
    Seconds(0.4f);
    ASSERT_EQ(manager->GameState, GameState::WaitingForRevive);

    int revives = 0;
    // The handler counts through a reference to the local, so the handle is declared after it and
    // leaves scope first.
    auto subscription = GameManager::OnRevive.Subscribe([&revives] { ++revives; });
    manager->Revive();
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(manager->GameState, GameState::WaitingForStart);
    EXPECT_TRUE(player->m_rb->isKinematic());
    EXPECT_NEAR(glm::distance(Position(), savedPoint), 0.0f, 1e-4f);
    const Vec3 euler = player->transform().eulerAngles();
    EXPECT_NEAR(euler.y, savedYaw, 1e-2f);
    // A tiny negative angle may read as 359.9999. Adding 1 before the modulo turns that into
    // 0.9999, close to the 1 expected for zero.
    EXPECT_NEAR(std::fmod(euler.x + 1.0f, 360.0f), 1.0f, 1e-3f);
    EXPECT_NEAR(std::fmod(euler.z + 1.0f, 360.0f), 1.0f, 1e-3f);
    EXPECT_EQ(player->CurrentLeg.Get(), Left());
    Frame();
    // Only about 0.4 s have passed since the dash began, so without a reset the cooldown would
    // still block the next one.
    EXPECT_TRUE(player->CanDoSpecial()) << "the cooldown does not hold after a revive";
}

TEST_F(PlayerWalkTest, MovingGroundCarriesTheFigureAndIsNeverARevivePoint) {
    AddGround({1.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 4.0f});
    // The platform spans x from -2.0 to -0.1 and the static box starts at 0, so each foot touches
    // only its own kind of ground.
    engine::GameObject* platform = AddGround({-1.05f, 0.0f, 0.0f}, {1.9f, 1.0f, 4.0f}, "MovingGround");
    AddPlayer();
    BeginLevel();
    StartRun();
    const Vec3 revivePoint = player->RevivePoint();
    EXPECT_EQ(player->transform().parent(), nullptr);
    Tap();
    ASSERT_EQ(player->CurrentLeg.Get(), Left());
    EXPECT_EQ(Left()->IntersectsGroundType(), GroundType::Moving);
    EXPECT_EQ(player->transform().parent(), &platform->transform());
    // The platform may have moved by the time of a revive, so stepping on it leaves the earlier
    // point in place.
    EXPECT_EQ(player->RevivePoint(), revivePoint);

    const Vec3 foot = Left()->GetPivotPoint();
    // The figure is parented to the platform, so moving the platform by 1 along z must carry the
    // pivot foot by the same amount.
    platform->transform().SetPosition(platform->transform().position() + Vec3(0.0f, 0.0f, 1.0f));
    Frame();
    EXPECT_NEAR(Left()->GetPivotPoint().z - foot.z, 1.0f, 0.05f);
    Tap();  // back onto static ground: detached again
    EXPECT_EQ(player->transform().parent(), nullptr);
}

TEST_F(PlayerWalkTest, StandingStillForASecondPlaysTheIdleHopUntilTheNextStep) {
    StartOnFloor();
    // The idle time runs from the last step, not from the last movement: the body goes on swinging
    // meanwhile. The checks at 0.9 s and 1.1 s enclose the one second limit.
    Seconds(0.9f);
    EXPECT_FALSE(HopPlayer()->IsPlaying("HopStill"));
    Seconds(0.2f);
    EXPECT_TRUE(HopPlayer()->IsPlaying("HopStill"));
    Seconds(1.0f);  // longer than the clip: it keeps being replayed
    EXPECT_TRUE(HopPlayer()->IsPlaying("HopStill"));
    Tap();
    EXPECT_FALSE(HopPlayer()->IsPlaying("HopStill"));
    EXPECT_TRUE(HopPlayer()->IsPlaying("HopWalk"));
}

// The speed used is the larger of the saved value and the level's minimum: 300 saved against 230
// stays 300, while 250 against 280 becomes 280. The result is saved again, so a later level with a
// lower minimum does not slow the figure down.
TEST_F(PlayerWalkTest, BaseSpeedIsTheHighestLevelMinimumSeenSoFar) {
    struct Case {
        float saved;
        float minimum;
        float expected;
    };
    for (const Case c : {Case{0.0f, 230.0f, 230.0f}, Case{300.0f, 230.0f, 300.0f}, Case{250.0f, 280.0f, 280.0f},
                         Case{280.0f, 280.0f, 280.0f}}) {
        // A fresh world per case keeps one figure and one LevelData in it. Both the saved value
        // and the minimum must be in place before Initialize reads them.
        engine::World levelWorld;
        SaveData::SaveLastSavedRotationValue(c.saved);
        levelWorld.CreateGameObject("LevelData")->AddComponent<LevelData>()->RotationSpeedMinimum = c.minimum;
        auto* figure = levelWorld.CreateGameObject("Player")->AddComponent<PlayerCharacter>();
        figure->Initialize();
        EXPECT_FLOAT_EQ(figure->InitialRotationSpeed(), c.expected) << c.saved << " saved, minimum " << c.minimum;
        EXPECT_FLOAT_EQ(figure->CurrentMaxRotationSpeed(), c.expected);
        EXPECT_FLOAT_EQ(SaveData::GetLastSavedRotationValue(), c.expected);
    }
}

// NaN, infinities and finite values that are far too large are all rejected. The stored value must
// survive untouched, unlike in the test above, where the result is saved.
TEST_F(PlayerWalkTest, UnusableSavedSpeedFallsBackToTheMinimumAndIsNotWrittenBack) {
    const float inf = std::numeric_limits<float>::infinity();
    for (const float saved : {std::numeric_limits<float>::quiet_NaN(), inf, -inf, 1e30f, 3601.0f}) {
        SCOPED_TRACE(saved);
        engine::World levelWorld;
        SaveData::SaveLastSavedRotationValue(saved);
        levelWorld.CreateGameObject("LevelData")->AddComponent<LevelData>()->RotationSpeedMinimum = 250.0f;
        auto* figure = levelWorld.CreateGameObject("Player")->AddComponent<PlayerCharacter>();
        // The capture has to exist before Initialize, which logs the warning.
        engine::ScopedLogCapture log;
        figure->Initialize();
        EXPECT_FLOAT_EQ(figure->InitialRotationSpeed(), 250.0f);
        EXPECT_FLOAT_EQ(figure->CurrentMaxRotationSpeed(), 250.0f);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is not usable"));
        const float stored = SaveData::GetLastSavedRotationValue();
        // The bytes are compared because NaN never equals itself, so a float comparison would fail
        // for the first case.
        EXPECT_TRUE(std::memcmp(&stored, &saved, sizeof stored) == 0) << "written back as " << stored;
    }
}

TEST_F(PlayerWalkTest, ForcedMoveStoppedFromOutsideLeavesTheSwingStillUntilTheTapTimerRestoresIt) {
    StartOnFloor();
    player->ForceMove({0.0f, 0.0f, 1.0f}, 3.0f, 1.0f);
    Frames(5);
    // Five frames are 0.083 s, so the move is cut short by this call.
    player->StopForceMove();
    EXPECT_FALSE(player->BeingForceMoved());
    EXPECT_FLOAT_EQ(player->CurrentMaxRotationSpeed(), 0.0f);
    // Stopping does not restore the speed. The same half second without a tap that ends a quick
    // series brings back the base of 230.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(player->CurrentMaxRotationSpeed(), 230.0f);
}

}  // namespace
