// The scroll view and the snapping horizontal pager driven by touches.
#include "UiTestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalPager.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::Vec2;
using uitest::Journal;

// A full-screen pager over three screens. Drag begin, drag end and button clicks all go to the
// journal, so a test can tell whether a touch became a scroll or a click.
class PagerTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Canvas* canvas = MakeCanvas();
        engine::Image* view = MakeImage(*canvas, "Pager", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        view->gameObject().AddComponent<engine::RectMask>();
        content = MakeRect(*view, "Content", {});
        // The screens are in place before the pager is added; a screen added later is taken in
        // through Reinitialise.
        for (int i = 0; i < 3; ++i) AddScreen(i);
        scroll = view->gameObject().AddComponent<engine::ScrollRect>();
        scroll->content = content;
        // Leaves the horizontal axis as the one that scrolls.
        scroll->vertical = false;
        pager = view->gameObject().AddComponent<engine::HorizontalPager>();
        dragBegin = pager->OnDragBegin.Subscribe([] { Journal().push_back("begin"); });
        dragEnd = pager->OnDragEnd.Subscribe([] { Journal().push_back("end"); });
        // A button on screen 0, as the menus have.
        button = MakeImage(*content->transform().GetChild(0)->gameObject().GetComponent<engine::RectTransform>(),
                           "Play", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300}, {0, 0}})
                     ->gameObject()
                     .AddComponent<engine::Button>();
        click = button->onClick.Subscribe([] { Journal().push_back("click"); });
        Frame();
    }
    // The screens start with the default layout; giving them the size of a page and their place in
    // the row is left to the pager.
    void AddScreen(int index) { MakeImage(*content, "Screen" + std::to_string(index), {}); }
    /// Frames until the snap is over (at most five seconds).
    void Settle() {
        // The limit keeps a snap that never ends from hanging the test; the assertion after the
        // loop then reports it.
        for (int i = 0; i < 300 && pager->IsSnapping(); ++i) Frame();
        ASSERT_FALSE(pager->IsSnapping());
    }
    // Left edge of the content on screen: 0 on the first screen and 720 less for each one after
    // it, so -1440 on the third.
    float ContentX() const { return content->ScreenRect().x; }

    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::HorizontalPager* pager = nullptr;
    engine::Button* button = nullptr;
    engine::Subscription dragBegin;
    engine::Subscription dragEnd;
    engine::Subscription click;
};

// Three pages of 720 make a content 2160 wide, and the third page starts at 2 x 720 = 1440.
TEST_F(PagerTest, LaysScreensOutSideBySide) {
    EXPECT_EQ(pager->ScreenCount(), 3);
    EXPECT_EQ(pager->CurrentScreen(), 0);
    uitest::ExpectRect(content->ScreenRect(), {0, 0, 2160, 1280});
    uitest::ExpectRect(
        content->transform().GetChild(2)->gameObject().GetComponent<engine::RectTransform>()->ScreenRect(),
        {1440, 0, 720, 1280});
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
}

// With the first tenth lost, a drag of -450 scrolls 405 pixels, more than half of 720, and moves
// on; -340 scrolls 306 and falls back. A drag of -1300 scrolls 1170, about 1.6 pages, and lands on
// screen 2.
TEST_F(PagerTest, SnapsToTheNearestScreenAfterADrag) {
    struct Case {
        float fromScreen;
        float dragPixels;
        int expected;
    };
    // A page is 720 pixels: half a page or more moves on; the content never passes the ends. The
    // drag starts at the first step past the threshold, so a tenth of each drag is not scrolled.
    const Case cases[] = {{0, -450, 1}, {0, -200, 0}, {0, 300, 0}, {0, -1300, 2},
                          {2, 500, 1},  {1, -340, 1}, {1, -450, 2}};
    for (const Case& c : cases) {
        // Jumps without easing, so each case starts from rest exactly on its page.
        pager->SnapTo(int(c.fromScreen), false);
        Journal().clear();
        const Vec2 start{600.0f, 640.0f};
        TouchDown(start);
        for (int i = 1; i <= 10; ++i) TouchMove(start + Vec2(c.dragPixels * float(i) / 10.0f, 0.0f));
        EXPECT_TRUE(pager->IsDragging());
        TouchUp(start + Vec2(c.dragPixels, 0.0f));
        EXPECT_FALSE(pager->IsDragging());
        // The target screen is already decided on release, while the content is still easing
        // towards it; the position is therefore checked after Settle.
        EXPECT_EQ(pager->CurrentScreen(), c.expected) << c.fromScreen << " by " << c.dragPixels;
        EXPECT_EQ(Journal(), (std::vector<std::string>{"begin", "end"}));
        Settle();
        EXPECT_NEAR(ContentX(), -720.0f * float(c.expected), 0.5f) << c.fromScreen << " by " << c.dragPixels;
    }
}

TEST_F(PagerTest, DragFromAButtonScrollsInsteadOfClicking) {
    TouchDrag({360, 640}, {100, 640});
    EXPECT_EQ(Journal(), (std::vector<std::string>{"begin", "end"}));
    Journal().clear();
    // The drag scrolled less than half a page, so the pager was easing back to screen 0; this puts
    // it there at once.
    pager->SnapTo(0, false);
    // Below the drag threshold the press stays the button's.
    TouchDrag({360, 640}, {354, 640}, 3);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"click"}));
    Journal().clear();
    // With the threshold raised to 40, a movement of 30 pixels is still a press, and the content
    // does not move at all.
    engine::EventSystem::Current()->SetDragThreshold(40);
    TouchDrag({360, 640}, {330, 640}, 3);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"click"}));
    EXPECT_EQ(ContentX(), 0.0f);
}

TEST_F(PagerTest, DisabledScrollViewDoesNotDrag) {
    scroll->SetEnabled(false);
    // Starts at x = 600, beside the button, which spans 210 to 510, so the journal would show a
    // drag and nothing else.
    TouchDrag({600, 640}, {100, 640});
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(ContentX(), 0.0f);
    // Code still moves the pager.
    pager->NextScreen();
    Settle();
    EXPECT_NEAR(ContentX(), -720.0f, 0.5f);
}

TEST_F(PagerTest, NextAndPreviousEaseInUnscaledTime) {
    std::vector<int> changes;
    // The callback writes to changes by reference; changes is declared first and so outlives the
    // subscription.
    const engine::Subscription subscription = pager->OnScreenChanged.Subscribe(
        [&changes](int screen) { changes.push_back(screen); });
    // Game time stands still from here on, so any easing seen below has to run on unscaled time.
    engine::Time::SetTimeScale(0.0f);
    pager->NextScreen();
    // The current screen changes with the call itself; the content follows over the next frames.
    EXPECT_EQ(pager->CurrentScreen(), 1);
    Frame();
    EXPECT_LT(ContentX(), 0.0f);
    EXPECT_GT(ContentX(), -720.0f);  // on the way
    Settle();
    // Screen 1 of 0 to 2 is half of the scroll range.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-4f);
    pager->NextScreen();
    pager->NextScreen();  // already at the last screen
    Settle();
    EXPECT_EQ(pager->CurrentScreen(), 2);
    pager->PreviousScreen();
    pager->PreviousScreen();
    pager->PreviousScreen();
    Settle();
    EXPECT_EQ(pager->CurrentScreen(), 0);
    EXPECT_NEAR(ContentX(), 0.0f, 0.5f);
    // One entry for each real change: the extra NextScreen on the last screen and the extra
    // PreviousScreen on the first add none.
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 1, 0}));
    // The time scale is static and outlives the fixture's members, so it is set back to normal.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(PagerTest, SnapToOutOfRangeWarnsAndClamps) {
    engine::ScopedLogCapture log;
    // Index 7 is clamped to the last screen, 2, which puts the content at -2 x 720 = -1440.
    pager->SnapTo(7, false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "screen 7 of 3"));
    EXPECT_EQ(pager->CurrentScreen(), 2);
    EXPECT_NEAR(ContentX(), -1440.0f, 0.5f);
}

TEST_F(PagerTest, ReinitialiseTakesNewScreens) {
    pager->SnapTo(2, false);
    AddScreen(3);
    pager->Reinitialise();
    EXPECT_EQ(pager->ScreenCount(), 4);
    // Taking in the fourth screen keeps the pager on screen 2; the content grows to 4 x 720 = 2880
    // and stays at -1440.
    EXPECT_EQ(pager->CurrentScreen(), 2);
    uitest::ExpectRect(content->ScreenRect(), {-1440, 0, 2880, 1280});
    pager->SnapTo(3, false);
    EXPECT_NEAR(ContentX(), -2160.0f, 0.5f);
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);
}

TEST_F(PagerTest, NormalizedPositionSetterClampsAndScrolls) {
    scroll->SetHorizontalNormalizedPosition(0.25f);
    // The scroll range is the content less the view, 2160 - 720 = 1440, and a quarter of it is
    // 360. A value of 3 is clamped to 1, the full 1440.
    EXPECT_NEAR(ContentX(), -360.0f, 0.01f);
    scroll->SetHorizontalNormalizedPosition(3.0f);
    EXPECT_NEAR(ContentX(), -1440.0f, 0.01f);
    scroll->SetVerticalNormalizedPosition(1.0f);  // content no taller than the view: no movement
    EXPECT_EQ(content->ScreenRect().y, 0.0f);
}

}  // namespace
