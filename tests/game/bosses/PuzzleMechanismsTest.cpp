// The level puzzles: the catapult's load, arming and single launch, the dry room's count of
// paper rolls, the pile's pieces and its completion event.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "game/level/TriggerableObject.h"
#include "game/puzzles/PilePuzzle.h"
#include "game/puzzles/PuzzleCatapult.h"
#include "game/puzzles/PuzzleDryRoom.h"
#include "tests/game/bosses/ClipSupport.h"
#include "tests/game/level/LevelObjectTestSupport.h"

using namespace tromble;
using tromble::testing::LevelObjectTest;

namespace {

// The 2 s length matters to the launch test: the launch clip must have run out within the 2.5 s
// wait, so that a clip still playing afterwards could come only from a second launch.
std::shared_ptr<engine::AnimationClip> OnceClip(const std::string& name) {
    return tromble::testing::NamedClip(name, 2.0f);
}

// ----- the catapult -----

class PuzzleCatapultTest : public LevelObjectTest {
protected:
    // The catapult is wired on an inactive object and activated last, followed by one frame. Its
    // references and clips must therefore be assigned above the SetActive call, or it would start
    // without them.
    void SetUp() override {
        LevelObjectTest::SetUp();
        MakeGameManager(GameState::Ingame);
        player = MakePlayer(engine::Vec3(0.0f, 0.5f, -10.0f));
        engine::GameObject* object = TriggerVolume("Catapult", engine::Vec3(0.0f, 0.5f, 0.0f));
        catapult = object->AddComponent<PuzzleCatapult>();
        launchTrigger = object->GetComponent<engine::BoxCollider>();
        // The trigger starts disabled because enabling it is part of arming; the tests check it
        // before and after the delay.
        launchTrigger->SetEnabled(false);
        engine::GameObject* basket = Object("Basket", engine::Vec3(0.0f, 1.0f, 0.0f));
        basketClips = basket->AddComponent<engine::Animation>();
        band = Object("BasketBand", engine::Vec3(0.0f, 2.0f, 0.0f))->AddComponent<engine::LineRenderer>();
        // The basket band starts as a straight line of two points. After the drop it is expected
        // to have four, since it then bends over both edges.
        band->SetPositionCount(2);
        leftBand = Object("LeftBand", engine::Vec3(-1.0f, 0.0f, 0.0f))->AddComponent<engine::LineRenderer>();
        leftBand->SetPositionCount(2);
        before = Object("CollidersBefore");
        after = Object("CollidersAfter");
        // The two collider groups start in opposite states, so the drop shows up as a swap: the
        // first goes inactive and the second active.
        after->SetActive(false);
        // The weight starts at height 2.0 with the mark at 2.3, so it already hangs 0.3 below the
        // mark, which is the limit that does not yet count as dropped.
        weight = Object("Weight", engine::Vec3(3.0f, 2.0f, 0.0f));
        catapult->lineRendererLeft = engine::Ref<engine::LineRenderer>(leftBand);
        catapult->lineRendererAttachPointLeft = TransformOf(Object("LeftPost", engine::Vec3(-1.0f, 3.0f, 1.0f)));
        catapult->basketLineRenderer = engine::Ref<engine::LineRenderer>(band);
        catapult->catapultBasket = engine::Ref<engine::GameObject>(basket);
        catapult->distanceCalculatorPos = TransformOf(Object("DropMark", engine::Vec3(3.0f, 2.3f, 0.0f)));
        catapult->edge = TransformOf(Object("Edge", engine::Vec3(1.0f, 3.0f, 0.0f)));
        catapult->edge2 = TransformOf(Object("Edge2", engine::Vec3(3.0f, 3.0f, 0.0f)));
        catapult->weight = TransformOf(weight);
        catapult->basketAnimation = engine::Ref<engine::Animation>(basketClips);
        catapult->basketLoadClip = OnceClip("BasketLoad");
        catapult->basketLaunchClip = OnceClip("BasketLaunch");
        catapult->staticColliders1 = engine::Ref<engine::GameObject>(before);
        catapult->staticColliders2 = engine::Ref<engine::GameObject>(after);
        catapult->eventCollider = engine::Ref<engine::Collider>(launchTrigger);
        object->SetActive(true);
        Frames(1);
    }
    static engine::Ref<engine::Transform> TransformOf(engine::GameObject* object) {
        return engine::Ref<engine::Transform>(&object->transform());
    }
    /// The weight's height relative to the drop mark.
    void WeightBelowMark(float drop) { weight->transform().SetPosition(engine::Vec3(3.0f, 2.3f - drop, 0.0f)); }
    // Tests hand this collider straight to OnTriggerEnter. The player never has to move from z =
    // -10, and the handler can be called even while the trigger is disabled.
    engine::Collider& PlayerCollider() { return *player->GetComponent<engine::Collider>(); }

    PlayerCharacter* player = nullptr;
    PuzzleCatapult* catapult = nullptr;
    engine::BoxCollider* launchTrigger = nullptr;
    engine::Animation* basketClips = nullptr;
    engine::LineRenderer* band = nullptr;
    engine::LineRenderer* leftBand = nullptr;
    engine::GameObject* before = nullptr;
    engine::GameObject* after = nullptr;
    engine::GameObject* weight = nullptr;
};

TEST_F(PuzzleCatapultTest, TheBandsFollowTheirPointsInTheirOwnSpace) {
    // Points are local to the band's object: the post at (-1, 3, 1) minus the band at (-1, 0, 0)
    // gives (0, 3, 1).
    EXPECT_EQ(leftBand->GetPosition(1), engine::Vec3(0.0f, 3.0f, 1.0f));
    EXPECT_EQ(band->positionCount(), 2);
    EXPECT_EQ(band->GetPosition(1), engine::Vec3(3.0f, 0.0f, 0.0f)) << "the basket band ends at the weight";
}

TEST_F(PuzzleCatapultTest, AWeightExactlyThreeTenthsBelowTheMarkHasNotDroppedYet) {
    // A drop of exactly 0.3 puts the weight at 2.0. The comparison has to be strict, or the
    // untouched catapult would load itself at the start.
    WeightBelowMark(0.3f);
    Seconds(2.0f);
    EXPECT_FALSE(catapult->weightHasFellDow);
    EXPECT_TRUE(before->activeSelf());
    EXPECT_FALSE(basketClips->IsPlaying());
}

TEST_F(PuzzleCatapultTest, TheDroppedWeightLoadsTheBasketAndArmsTheCatapultASecondLater) {
    WeightBelowMark(1.0f);
    Frames(1);
    EXPECT_TRUE(catapult->weightHasFellDow);
    EXPECT_TRUE(basketClips->IsPlaying("BasketLoad"));
    EXPECT_FALSE(before->activeSelf());
    EXPECT_TRUE(after->activeSelf());
    // Later lines index up to point 3, so a wrong count has to stop the test here.
    ASSERT_EQ(band->positionCount(), 4);
    // Relative to the band at (0, 2, 0), the edges at (1, 3, 0) and (3, 3, 0) become (1, 1, 0) and
    // (3, 1, 0). The weight at height 2.3 - 1.0 = 1.3 becomes -0.7.
    EXPECT_EQ(band->GetPosition(1), engine::Vec3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(band->GetPosition(2), engine::Vec3(3.0f, 1.0f, 0.0f));
    EXPECT_NEAR(band->GetPosition(3).y, -0.7f, 1e-5f);
    // This entry comes one frame after the drop, well inside the arming delay, and must be ignored
    // without using up the single launch.
    catapult->OnTriggerEnter(PlayerCollider());
    EXPECT_FALSE(catapult->hasLaunched) << "not armed yet";
    EXPECT_FALSE(catapult->isArmed);
    EXPECT_FALSE(launchTrigger->enabled());
    // The arming delay is one second; the extra 0.05 s absorbs frame rounding.
    Seconds(1.05f);
    EXPECT_TRUE(catapult->isArmed);
    EXPECT_TRUE(launchTrigger->enabled());
}

TEST_F(PuzzleCatapultTest, ThePlayerLaunchesTheArmedCatapultOnceASecondAfterSteppingIn) {
    WeightBelowMark(1.0f);
    Seconds(1.1f);
    catapult->OnTriggerEnter(PlayerCollider());
    // The flag is set on entry, while the clip follows a second later. The checks at 0.9 s and 1.1
    // s bracket that delay.
    EXPECT_TRUE(catapult->hasLaunched);
    Seconds(0.9f);
    EXPECT_FALSE(basketClips->IsPlaying("BasketLaunch"));
    Seconds(0.2f);
    EXPECT_TRUE(basketClips->IsPlaying("BasketLaunch"));
    EXPECT_FALSE(band->enabled());
    Seconds(2.5f);
    // The first launch clip began about 1 s after entry and ran 2 s, so it is over by now. A
    // second launch would start its clip after 1 s and still be playing at the 1.2 s check.
    catapult->OnTriggerEnter(PlayerCollider());
    Seconds(1.2f);
    EXPECT_FALSE(basketClips->IsPlaying("BasketLaunch")) << "the catapult launches once";
}

TEST_F(PuzzleCatapultTest, OnlyThePlayerLaunchesIt) {
    WeightBelowMark(1.0f);
    Seconds(1.1f);
    // The catapult is armed by now, so the refusal can only be due to whose collider entered.
    engine::GameObject* box = Object("Box");
    catapult->OnTriggerEnter(*box->AddComponent<engine::BoxCollider>());
    EXPECT_FALSE(catapult->hasLaunched);
}

// ----- the dry room -----

class PuzzleDryRoomTest : public LevelObjectTest {
protected:
    // The mission manager is created before the room becomes active, so it is already there when
    // the first roll is reported.
    void SetUp() override {
        LevelObjectTest::SetUp();
        MakeGameManager(GameState::Ingame);
        missions = MakeMissionManager(level);
        engine::GameObject* volume = TriggerVolume("DryRoom", engine::Vec3(0.0f));
        room = volume->AddComponent<PuzzleDryRoom>();
        volume->SetActive(true);
        Frames(1);
    }
    // Each call makes a new roll and passes its collider to the handler directly, so no physics
    // step is needed. The identifier is set before activation and decides whether the room counts
    // the object.
    void Drop(int identifier) {
        engine::GameObject* roll = world.CreateGameObject("PaperRoll", false);
        roll->AddComponent<TriggerableObject>()->m_identifierIndex = identifier;
        auto* collider = roll->AddComponent<engine::BoxCollider>();
        roll->SetActive(true);
        room->OnTriggerEnter(*collider);
    }

    // The goal of 2 is met by the fourth roll, because the first two rolls do not report: progress
    // runs 0, 0, 1, 2.
    const LevelDefinition level = MakeLevel(
        {MissionDefinition(MissionType::Custom, MissionSubType::Custom_DryRoom, 2)});
    MissionManager* missions = nullptr;
    PuzzleDryRoom* room = nullptr;
};

TEST_F(PuzzleDryRoomTest, ItReportsFromTheThirdRollOnAndIgnoresOtherObjects) {
    const int expected[] = {0, 0, 1, 2};
    // Identifier 7 must not be counted, while the 55 used below is. If 7 did count, the progress
    // expected after each roll would be off by one.
    Drop(7);
    EXPECT_EQ(room->m_paperRollsDropped, 0);
    for (int progress : expected) {
        Drop(55);
        EXPECT_EQ(Progress(*missions, MissionType::Custom), progress) << "after roll " << room->m_paperRollsDropped;
    }
    EXPECT_TRUE(missions->CurrentMissions[0].Completed);
}

TEST_F(PuzzleDryRoomTest, ARollCountedWithoutMissionManagerIsLoggedAndKept) {
    // The frame lets the destruction take effect before the room reports.
    engine::Destroy(&missions->gameObject());
    Frames(1);
    // Three calls are needed because reporting starts with the third roll, the first one that
    // needs the manager. The count must still reach 3 without it.
    for (int i = 0; i < 3; ++i) room->ReportMissionProgress();
    EXPECT_EQ(room->m_paperRollsDropped, 3);
}

// ----- the pile -----

class PilePuzzleTest : public LevelObjectTest {
protected:
    // Builds an inactive pile with hidden pieces, subscribes to its event and then activates it.
    // The piece list has to be filled first, since m_pileSize is never set here and is expected to
    // match the list after the first frame.
    PilePuzzle* MakePile(int pieces) {
        engine::GameObject* object = world.CreateGameObject("Pile", false);
        pile = object->AddComponent<PilePuzzle>();
        for (int i = 0; i < pieces; ++i) {
            engine::GameObject* piece = Object("Piece" + std::to_string(i));
            piece->SetActive(false);
            pile->m_showObjects.emplace_back(piece);
        }
        // The subscription handle is stored in the fixture, so it outlives this method and the
        // counter can be read at the end of a test.
        completion = pile->m_customEvents.Subscribe([this] { ++completions; });
        object->SetActive(true);
        Frames(1);
        return pile;
    }
    // The index must be below the number of pieces given to MakePile; it is not checked here.
    bool Shown(int piece) const { return pile->m_showObjects[static_cast<std::size_t>(piece)]->activeSelf(); }

    PilePuzzle* pile = nullptr;
    engine::Subscription completion;
    int completions = 0;
};

TEST_F(PilePuzzleTest, PiecesAppearInOrderAndTheLastOneFiresTheEventsOnce) {
    MakePile(3);
    EXPECT_EQ(pile->m_pileSize, 3);
    pile->AddToPile();
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    pile->AddToPile();
    EXPECT_EQ(completions, 0);
    pile->AddToPile();
    EXPECT_TRUE(Shown(2));
    EXPECT_EQ(completions, 1);
    // A fourth addition to three pieces must neither move the index past 3 nor fire the event
    // again.
    pile->AddToPile();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(pile->m_pileIndex, 3);
}

// With no pieces the index equals the size from the start, both being 0, so a completion test on
// that equality alone would fire at the first addition.
TEST_F(PilePuzzleTest, AnEmptyPileIgnoresAdditionsAndNeverFires) {
    MakePile(0);
    pile->AddToPile();
    EXPECT_EQ(pile->m_pileIndex, 0);
    EXPECT_EQ(completions, 0);
}

}  // namespace
