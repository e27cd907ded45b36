// The one-finger input: taps, holds, swipes, UI presses and switching input off and on.
#include "game/player/SwipeInput.h"
#include "tests/game/player/InputTestSupport.h"

using namespace tromble;
using tromble::testing::InputJournal;
using Events = std::vector<std::string>;

namespace {

// Feeds touches frame by frame and compares the events that come out, in order, with an expected
// list. UserInput turns one press into Down, then DelayedDown once it has been held long enough,
// Swipe if it moves far enough, and ForcedUp with or without Up at the release. The journal
// records these, and Take returns and empties them, so each check sees only what happened since
// the last one. The later tests do the same for SwipeInput, which reports plain directions, and
// check the swipe threshold at several screen densities.
class UserInputTest : public tromble::testing::InputWorldTest {
protected:
    void SetUp() override {
        InputWorldTest::SetUp();
        input = world.CreateGameObject("UserInput")->AddComponent<UserInput>();
    }
    UserInput* input = nullptr;
    InputJournal journal;
};

// Up comes at the release only if the delayed press was not raised. A listener that steps on
// either event therefore steps once per touch.
TEST_F(UserInputTest, ShortTapStepsOnReleaseOnly) {
    Press();
    EXPECT_EQ(journal.Take(), Events({"Down"}));
    Frames(3);  // held 4 frames in all: 0.067 s, under the delay
    EXPECT_TRUE(journal.Take().empty());
    Release();
    EXPECT_EQ(journal.Take(), Events({"ForcedUp", "Up"}));
}

// The delayed press has already been raised, so the release gives ForcedUp alone.
TEST_F(UserInputTest, HoldRaisesTheDelayedPressOnceAndNoUpAtRelease) {
    Press();
    Frames(3);
    EXPECT_EQ(journal.Take(), Events({"Down"}));
    Frame();  // fifth held frame: 0.083 s >= 0.075 s
    EXPECT_EQ(journal.Take(), Events({"DelayedDown"}));
    Frames(30);
    EXPECT_TRUE(journal.Take().empty());
    Release();
    EXPECT_EQ(journal.Take(), Events({"ForcedUp"}));
}

// The direction is the start minus the current position, normalized: (100 - 160, 0) / 60 = (-1,
// 0). A swipe does not use up the press, which is still under the delay here, so Up follows.
TEST_F(UserInputTest, FastSwipeRaisesOneSwipePointingBackAndStepsOnRelease) {
    journal.ListenToSwipes();
    Press({100.0f, 100.0f});
    MoveTo({120.0f, 100.0f});  // 20 px: under the threshold
    MoveTo({160.0f, 100.0f});  // 60 px: a swipe
    MoveTo({400.0f, 100.0f});  // further along the same press: no second swipe
    Release();
    EXPECT_EQ(journal.Take(), Events({"Down", "Swipe", "ForcedUp", "Up"}));
    ASSERT_EQ(journal.swipes.size(), 1u);
    EXPECT_NEAR(journal.swipes[0].x, -1.0f, 1e-5f);
    EXPECT_NEAR(journal.swipes[0].y, 0.0f, 1e-5f);
    EXPECT_EQ(journal.swipes[0].z, 0.0f);
}

TEST_F(UserInputTest, SwipeAfterTheDelayStillComesOnceAndNoUpFollows) {
    journal.ListenToSwipes();
    Press({100.0f, 100.0f});
    // Seven held frames are about 0.117 s, so the delayed press comes before the movement and
    // rules out Up later.
    Frames(6);
    MoveTo({100.0f, 200.0f});
    MoveTo({100.0f, 300.0f});
    Release();
    EXPECT_EQ(journal.Take(), Events({"Down", "DelayedDown", "Swipe", "ForcedUp"}));
    ASSERT_EQ(journal.swipes.size(), 1u);
    EXPECT_NEAR(journal.swipes[0].y, -1.0f, 1e-5f);
}

// The finger moves 200 px, far over the threshold, yet no swipe is raised because ListenToSwipes
// was not called. The delay runs on as for a still finger.
TEST_F(UserInputTest, WithoutSwipeListenerAMovingPressIsAHold) {
    Press({100.0f, 100.0f});
    MoveTo({300.0f, 100.0f});
    Frames(4);
    Release();
    EXPECT_EQ(journal.Take(), Events({"Down", "DelayedDown", "ForcedUp"}));
}

TEST_F(UserInputTest, PressOverTheUserInterfaceOnlyReleases) {
    // This reports every position as covered by the interface, so the press is never registered.
    // The release is still raised, with Up, since no delayed press came before it.
    engine::Input::SetPointerOverUITest([](engine::Vec2) { return true; });
    Press();
    Frames(10);
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_FALSE(input->m_down);
    Release();
    EXPECT_EQ(journal.Take(), Events({"ForcedUp", "Up"}));
}

TEST_F(UserInputTest, DisablingForgetsAPressAndReenablingRegistersItAgain) {
    Press();
    EXPECT_EQ(journal.Take(), Events({"Down"}));
    input->SetInputEnabled(false);
    Frames(10);
    EXPECT_TRUE(journal.Take().empty());
    // The finger is still down, but the input has forgotten it. That is why enabling it again
    // looks like a new press.
    EXPECT_FALSE(input->m_wasDown);
    input->SetInputEnabled(true);
    Frame();
    EXPECT_EQ(journal.Take(), Events({"Down"}));
    // The delay starts afresh with the second Down: five frames or 0.083 s. The ten frames spent
    // disabled do not count.
    Frames(4);
    EXPECT_EQ(journal.Take(), Events({"DelayedDown"}));
}

TEST_F(UserInputTest, ReleaseWhileDisabledRaisesNothing) {
    Press();
    // Empties the journal of the Down event, so the final check covers only the time while
    // disabled.
    journal.Take();
    input->SetInputEnabled(false);
    Release();
    Frames(2);
    EXPECT_TRUE(journal.Take().empty());
}

// The cases fit 30 px times the density divided by 96, rounded down but at least 1: 150 dpi gives
// 1.56 and stays at 30, 200 gives 2.08 and so 60, 300 gives 3.125 and so 90.
TEST(UserInputThreshold, ScalesByWholeMultiplesOfTheReferenceDensity) {
    struct Case {
        float dpi;
        float threshold;
    };
    for (const Case c :
         {Case{96.0f, 30.0f}, Case{72.0f, 30.0f}, Case{150.0f, 30.0f}, Case{200.0f, 60.0f}, Case{300.0f, 90.0f}}) {
        engine::Input::Reset();
        // The density must be fed before the world's first step, after which the threshold is
        // read.
        engine::Input::FeedScreen(1280, 720, c.dpi);
        engine::World world;
        auto* input = world.CreateGameObject("UserInput")->AddComponent<UserInput>();
        world.Step(1.0f / 60.0f);
        EXPECT_FLOAT_EQ(input->m_swipeThreshold, c.threshold) << "at " << c.dpi << " dpi";
    }
    // Input state is shared by the whole process and this test has no fixture, so it clears the
    // last density itself.
    engine::Input::Reset();
}

class SwipeInputTest : public tromble::testing::InputWorldTest {
protected:
    void SetUp() override {
        InputWorldTest::SetUp();
        world.CreateGameObject("SwipeInput")->AddComponent<SwipeInput>();
        m_subscription = SwipeInput::OnSwipe.Subscribe([this](SwipeInput::Direction d) { swipes.push_back(d); });
    }
    std::vector<SwipeInput::Direction> swipes;

private:
    // Declared after the list its handler fills, so it is destroyed before the list.
    engine::Subscription m_subscription;
};

// Sizes are compared without their signs, and a tie counts as vertical: (15, -15) is Down, not
// Right.
TEST(SwipeInputDirection, LargerComponentDecides) {
    using D = SwipeInput::Direction;
    struct Case {
        engine::Vec2 delta;
        D expected;
    };
    for (const Case c : {Case{{20, 5}, D::Right}, Case{{-20, 5}, D::Left}, Case{{3, 20}, D::Up},
                         Case{{3, -20}, D::Down}, Case{{15, 15}, D::Up}, Case{{15, -15}, D::Down}}) {
        EXPECT_EQ(SwipeInput::DirectionOf(c.delta), c.expected) << c.delta.x << ", " << c.delta.y;
    }
}

TEST_F(SwipeInputTest, ReportsEveryFrameWhileAwayAndStopsAtRelease) {
    Press({100.0f, 100.0f});
    MoveTo({105.0f, 100.0f});  // 5 px: nothing
    EXPECT_TRUE(swipes.empty());
    MoveTo({130.0f, 110.0f});
    Frames(2);
    // The move and the two still frames give one report each. The offset from the start is (30,
    // 10), so all three are Right.
    EXPECT_EQ(swipes, std::vector<SwipeInput::Direction>(3, SwipeInput::Direction::Right));
    Release();
    swipes.clear();
    Frames(3);
    EXPECT_TRUE(swipes.empty());
}

TEST_F(SwipeInputTest, ANewPressMeasuresFromItsOwnStart) {
    Swipe({100.0f, 100.0f}, {100.0f, 300.0f});
    swipes.clear();
    // The second press begins where the first ended. Measured from the old start at y = 100 it
    // would be 200 px up at once, and the later move to 250 would still read as Up instead of
    // Down.
    Press({100.0f, 300.0f});
    Frames(2);
    EXPECT_TRUE(swipes.empty());
    MoveTo({100.0f, 250.0f});
    ASSERT_FALSE(swipes.empty());
    EXPECT_EQ(swipes.back(), SwipeInput::Direction::Down);
}

}  // namespace
