// Raycasts, the pointer-over-UI answer and the pointer notifications of the EventSystem.
#include "UiTestSupport.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace {

using engine::Vec2;
using uitest::Journal;
using uitest::PointerRecorder;
using uitest::RectLayout;
using Strings = std::vector<std::string>;

// Three overlapping images whose shared areas show which one wins a raycast. Badge hangs on Back's
// top-right corner and covers 250 to 350 on both axes, so part of it lies outside its parent.
class RaycastTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        // Two overlapping squares: Back from 100 to 300, Front (the later sibling) from 200 to 400.
        back = MakeImage(*canvas, "Back", {{0, 0}, {0, 0}, {0, 0}, {200, 200}, {100, 100}});
        front = MakeImage(*canvas, "Front", {{0, 0}, {0, 0}, {0, 0}, {200, 200}, {200, 200}});
        // A child of Back that reaches out to 350: children draw over their parent.
        badge = MakeImage(*back, "Badge", {{1, 1}, {1, 1}, {1, 1}, {100, 100}, {50, 50}});
    }
    // Takes screen pixels from the bottom left and turns a miss into "none", so hits and misses
    // are compared in the same way.
    std::string HitAt(Vec2 p) const {
        engine::GameObject* hit = engine::EventSystem::Current()->Raycast(p);
        return hit ? hit->name() : "none";
    }
    engine::Canvas* canvas = nullptr;
    engine::Image* back = nullptr;
    engine::Image* front = nullptr;
    engine::Image* badge = nullptr;
};

TEST_F(RaycastTest, TopMostTargetWins) {
    EXPECT_EQ(HitAt({150, 150}), "Back");
    EXPECT_EQ(HitAt({250, 250}), "Front");  // later sibling over earlier
    EXPECT_EQ(HitAt({340, 340}), "Front");  // Front is after Back's whole subtree
    // Right of Back, which ends at x = 300, and below both Front and Badge.
    EXPECT_EQ(HitAt({310, 150}), "none");
    front->gameObject().SetActive(false);
    // Inside Badge but outside Back: without a mask, a child is hit beyond its parent's rectangle
    // as well.
    EXPECT_EQ(HitAt({325, 325}), "Badge");  // child over parent
    EXPECT_EQ(HitAt({250, 250}), "Badge");
}

TEST_F(RaycastTest, SkipsWhatTakesNoHits) {
    front->raycastTarget = false;
    // Front is still drawn here but lets the hit through to what lies below it.
    EXPECT_EQ(HitAt({250, 250}), "Badge");
    badge->SetEnabled(false);
    EXPECT_EQ(HitAt({250, 250}), "Back");
    auto* group = back->gameObject().AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(HitAt({250, 250}), "none");
    // A disabled group no longer has a say, so Back is hit again although blocksRaycasts is still
    // false.
    group->SetEnabled(false);
    EXPECT_EQ(HitAt({250, 250}), "Back");
    // A text is a target too, and an object without a graphic is none.
    back->gameObject().SetActive(false);
    engine::RectTransform* label = MakeRect(*canvas, "Label", {{0, 0}, {0, 0}, {0, 0}, {50, 50}, {0, 0}});
    // A bare RectTransform takes no hit; the Text added next makes the same rectangle a target.
    EXPECT_EQ(HitAt({25, 25}), "none");
    label->gameObject().AddComponent<engine::Text>()->text = "Hi";
    EXPECT_EQ(HitAt({25, 25}), "Label");
}

TEST_F(RaycastTest, RectMaskClipsHitsOfItsChildren) {
    back->gameObject().AddComponent<engine::RectMask>();
    // The point is inside all three images, and the mask on Back does not affect Front, which is
    // its sibling.
    EXPECT_EQ(HitAt({290, 290}), "Front");
    front->gameObject().SetActive(false);
    EXPECT_EQ(HitAt({290, 290}), "Badge");
    EXPECT_EQ(HitAt({320, 320}), "none");  // Badge outside Back's rectangle
}

TEST_F(RaycastTest, HigherSortingOrderCanvasIsOnTop) {
    engine::Canvas* overlay = MakeCanvas("Overlay", 5);
    // Stretched over the whole screen, so (600, 600) hits Curtain and nothing else.
    MakeImage(*overlay, "Curtain", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    EXPECT_EQ(HitAt({250, 250}), "Curtain");
    // The order is changed on a live canvas, and the next raycast already has to follow it.
    overlay->sortingOrder = -1;
    EXPECT_EQ(HitAt({250, 250}), "Front");
    EXPECT_EQ(HitAt({600, 600}), "Curtain");
    overlay->SetEnabled(false);
    EXPECT_EQ(HitAt({600, 600}), "none");
}

TEST_F(RaycastTest, PointerOverUIFollowsTheHits) {
    // The pointer only hovers; no press is needed for the answer.
    Frame([] { engine::Input::FeedPointerMove({250.0f, 250.0f}); });
    EXPECT_TRUE(engine::Input::IsPointerOverUI());
    Frame([] { engine::Input::FeedPointerMove({600.0f, 900.0f}); });
    EXPECT_FALSE(engine::Input::IsPointerOverUI());
    Frame([] { engine::Input::FeedPointerMove({150.0f, 150.0f}); });
    EXPECT_TRUE(engine::Input::IsPointerOverUI());
    canvas->gameObject().SetActive(false);
    // No frame runs after the canvas is switched off, so the answer must come from the present
    // state and not from one kept since the last frame.
    EXPECT_FALSE(engine::Input::IsPointerOverUI());
}

// Each pad has a recorder that writes the object's name and the event to the journal, so the tests
// compare whole sequences, order included.
class PointerEventsTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        // Two steering pads side by side at the bottom: Left 0..200, Right 200..400, 200 high.
        for (const char* name : {"Left", "Right"}) {
            const float x = std::string(name) == "Left" ? 0.0f : 200.0f;
            engine::Image* pad = MakeImage(*canvas, name, {{0, 0}, {0, 0}, {0, 0}, {200, 200}, {x, 0}});
            pad->gameObject().AddComponent<PointerRecorder>();
        }
    }
    engine::Canvas* canvas = nullptr;
};

TEST_F(PointerEventsTest, HeldTouchSlidingAcrossPadsEntersAndExitsEach) {
    // Enter comes before down, even though the touch begins right on the pad.
    TouchDown({100, 100});
    EXPECT_EQ(Journal(), (Strings{"Left.enter", "Left.down"}));
    Journal().clear();
    TouchMove({150, 100});  // still on Left
    EXPECT_TRUE(Journal().empty());
    TouchMove({300, 100});
    EXPECT_EQ(Journal(), (Strings{"Left.exit", "Right.enter"}));
    Journal().clear();
    TouchMove({300, 500});  // off both
    EXPECT_EQ(Journal(), (Strings{"Right.exit"}));
    Journal().clear();
    // The finger returns to the pad where it was pressed: that gives a new enter but no second
    // down, and the release still counts as a click.
    TouchMove({100, 100});
    TouchUp({100, 100});
    // Up goes to the pressed pad; the release leaves the hovered chain. No drag handler: a click.
    EXPECT_EQ(Journal(), (Strings{"Left.enter", "Left.up", "Left.click", "Left.exit"}));
}

TEST_F(PointerEventsTest, ClickNeedsPressAndReleaseOnTheSameTarget) {
    Tap({50, 50});
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Left.click"), 1);
    Journal().clear();
    TouchDown({50, 50});
    TouchMove({250, 50});
    TouchUp({250, 50});
    // Up goes to Left, where the press began, while the exit goes to Right, which the finger is
    // over. As the two differ, neither pad is clicked.
    EXPECT_EQ(Journal(), (Strings{"Left.enter", "Left.down", "Left.exit", "Right.enter", "Left.up", "Right.exit"}));
}

TEST_F(PointerEventsTest, CanceledTouchReleasesWithoutClick) {
    TouchDown({50, 50});
    Frame([] { engine::Input::FeedTouchCanceled(1); });
    // The pad still gets up and exit, so nothing stays pressed or hovered; just the click is
    // missing.
    EXPECT_EQ(Journal(), (Strings{"Left.enter", "Left.down", "Left.up", "Left.exit"}));
}

TEST_F(PointerEventsTest, MouseDrivesThePointerAsTouchZero) {
    Frame([] { engine::Input::FeedPointerDown({300.0f, 100.0f}); });
    // Held still for a frame, which must add nothing to the journal.
    Frame();
    Frame([] { engine::Input::FeedPointerUp(); });
    EXPECT_EQ(Journal(), (Strings{"Right.enter", "Right.down", "Right.up", "Right.click", "Right.exit"}));
}

// The label has no recorder of its own, so each notification climbs to its parent, and the journal
// reads as if Left had been hit directly.
TEST_F(PointerEventsTest, NotificationsBubbleToTheNearestHandlingParent) {
    // A label over the Left pad takes the hit; the pad above it handles the press.
    engine::GameObject& left = *world.Find("Left");
    MakeRect(left.transform(), "Label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
        ->gameObject()
        .AddComponent<engine::Text>()
        ->text = "<";
    Tap({100, 100});
    EXPECT_EQ(Journal(), (Strings{"Left.enter", "Left.down", "Left.up", "Left.click", "Left.exit"}));
}

TEST_F(PointerEventsTest, DisabledHandlersAreNotCalledAndDoNotCatchTheEvent) {
    // Left's image still takes the hit, but its disabled recorder is passed over and the one on
    // the canvas receives the whole sequence.
    world.Find("Left")->GetComponent<PointerRecorder>()->SetEnabled(false);
    canvas->gameObject().AddComponent<PointerRecorder>();
    Tap({100, 100});
    EXPECT_EQ(Journal(), (Strings{"Canvas.enter", "Canvas.down", "Canvas.up", "Canvas.click", "Canvas.exit"}));
}

TEST(DragThresholdTest, ScalesWithScreenDensity) {
    struct Case {
        int pixels;
        float dpi;
        int expected;
    };
    // 160 dpi counts as a factor of one, and lower densities do not shrink the threshold: 96 dpi
    // still gives 10. Fractions are cut off, not rounded: 5 x 250 / 160 = 7.8 gives 7, and 10 x
    // 326 / 160 = 20.4 gives 20.
    const Case cases[] = {{10, 96.0f, 10}, {10, 160.0f, 10}, {10, 326.0f, 20}, {10, 480.0f, 30}, {5, 250.0f, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(engine::EventSystem::DensityScaledThreshold(c.pixels, c.dpi), c.expected) << c.dpi << " dpi";
}

}  // namespace
