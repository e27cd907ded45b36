/*
 * Drives the static Input state by hand through its Feed calls and checks what the readers report
 * in the same frame and in later ones. The usual course is to open a frame, feed events into it
 * and read; the next BeginFrame then ends the edges and movement of the old frame. Input is shared
 * by the whole process, so the fixture resets it around each test. A table of press kinds runs the
 * same edge rules over mouse buttons, a key and a finger, and the other tests take touches,
 * pointer, scrolling, screen settings and an installed source one by one.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/InputSource.h"

using namespace engine;

namespace {

class InputTest : public testing::Test {
protected:
    // State left by an earlier test would leak in without the reset. Printing is off because some
    // tests provoke warnings and errors on purpose.
    void SetUp() override {
        Input::Reset();
        Log::SetPrintToStderr(false);
    }
    void TearDown() override {
        Input::Reset();
        Log::SetPrintToStderr(true);
    }
    // Opens frame m_frame at m_frame / 60 seconds and then counts up, so the first call is frame 0
    // at time 0 and the fourth is frame 3 at 0.05 s.
    void NextFrame() {
        Input::BeginFrame(static_cast<double>(m_frame) / 60.0, m_frame);
        ++m_frame;
    }

    // Number of the next frame to open. Input::Reset() does not touch it, so it keeps growing over
    // the rounds of a loop.
    std::int64_t m_frame = 0;
};

// The three answers for one press at one moment, compared as a whole so that a failure shows all
// of them.
struct Edges {
    bool down, held, up;
    bool operator==(const Edges&) const = default;
};

// gtest finds this by argument-dependent lookup when it prints a failed comparison, so it has to
// stay in the namespace of Edges.
std::ostream& operator<<(std::ostream& out, const Edges& e) {
    return out << "{down " << e.down << ", held " << e.held << ", up " << e.up << "}";
}

/// One kind of press, seen through its own readers.
struct PressKind {
    const char* name;
    // Plain function pointers: the table's lambdas convert to them only while they capture
    // nothing.
    void (*press)();
    void (*release)();
    Edges (*read)();
};

// Finger 3 has two rows because the first finger down must show both as mouse button 0 and as a
// touch.
const PressKind kPressKinds[] = {
    {"mouse button 0", [] { Input::FeedPointerDown(Vec2(5, 5)); }, [] { Input::FeedPointerUp(); },
     [] {
         return Edges{Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
     }},
    {"right button", [] { Input::FeedPointerDown(Vec2(5, 5), 1); }, [] { Input::FeedPointerUp(1); },
     [] {
         return Edges{Input::GetMouseButtonDown(1), Input::GetMouseButton(1), Input::GetMouseButtonUp(1)};
     }},
    {"key", [] { Input::FeedKeyDown("Escape"); }, [] { Input::FeedKeyUp("Escape"); },
     [] {
         return Edges{Input::GetKeyDown("Escape"), Input::GetKey("Escape"), Input::GetKeyUp("Escape")};
     }},
    {"finger as primary pointer", [] { Input::FeedTouchBegan(3, Vec2(5, 5)); },
     [] { Input::FeedTouchEnded(3, Vec2(5, 5)); },
     [] {
         return Edges{Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
     }},
    {"finger as touch", [] { Input::FeedTouchBegan(3, Vec2(5, 5)); }, [] { Input::FeedTouchEnded(3, Vec2(5, 5)); },
     [] {
         // Once the finger is gone there is no touch 0, and GetTouch(0) would log an error, so
         // this case is answered first.
         if (Input::TouchCount() == 0) return Edges{false, false, false};
         const TouchPhase phase = Input::GetTouch(0).phase;
         const bool up = phase == TouchPhase::Ended;
         // Began gives down and held, Moved and Stationary give held alone, and Ended gives up
         // alone.
         return Edges{phase == TouchPhase::Began, !up, up};
     }},
};

// The release is fed one frame after the press, when the down edge is already cleared, so it shows
// at once: {1,1,0}, {0,1,0}, then {0,0,1} in that same frame, then nothing.
TEST_F(InputTest, PressesShowDownHeldUpAndEveryReaderSeesTheSameEdge) {
    for (const PressKind& kind : kPressKinds) {
        SCOPED_TRACE(kind.name);
        Input::Reset();
        NextFrame();
        kind.press();
        EXPECT_EQ(kind.read(), (Edges{true, true, false}));
        EXPECT_EQ(kind.read(), (Edges{true, true, false})) << "a second reader in the same frame";
        NextFrame();
        EXPECT_EQ(kind.read(), (Edges{false, true, false}));
        kind.release();
        EXPECT_EQ(kind.read(), (Edges{false, false, true}));
        NextFrame();
        EXPECT_EQ(kind.read(), (Edges{false, false, false}));
    }
}

// A press and release within one frame must not cancel out. The release is held back until the
// next BeginFrame, so code that polls once per frame sees {1,1,0}, then {0,0,1}, and a quick click
// is not lost.
TEST_F(InputTest, ReleaseInTheFrameOfThePressShowsOnTheNextFrame) {
    for (const PressKind& kind : kPressKinds) {
        SCOPED_TRACE(kind.name);
        Input::Reset();
        NextFrame();
        kind.press();
        kind.release();
        EXPECT_EQ(kind.read(), (Edges{true, true, false}));
        NextFrame();
        EXPECT_EQ(kind.read(), (Edges{false, false, true}));
        NextFrame();
        EXPECT_EQ(kind.read(), (Edges{false, false, false}));
    }
}

// Follows one mouse press through its life as a touch with finger id 0: Began, Moved, Stationary,
// Ended, and then no touch.
TEST_F(InputTest, MouseAloneShowsAsTouchZero) {
    NextFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    Input::FeedPointerDown(Vec2(10, 20));
    ASSERT_EQ(Input::TouchCount(), 1);
    Touch touch = Input::GetTouch(0);
    EXPECT_EQ(touch.fingerId, 0);
    EXPECT_EQ(touch.phase, TouchPhase::Began);
    EXPECT_EQ(touch.position, Vec2(10, 20));

    NextFrame();
    Input::FeedPointerMove(Vec2(13, 16));
    touch = Input::GetTouch(0);
    EXPECT_EQ(touch.phase, TouchPhase::Moved);
    // (13, 16) minus (10, 20) of the frame before is (3, -4).
    EXPECT_EQ(touch.deltaPosition, Vec2(3, -4));
    EXPECT_EQ(Input::MousePosition(), Vec3(13, 16, 0));

    NextFrame();
    // No move was fed in this frame, so the phase falls back from Moved and the delta to zero.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0, 0));
    Input::FeedPointerUp();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    NextFrame();
    EXPECT_EQ(Input::TouchCount(), 0);

    // Only the primary button makes a touch.
    Input::FeedPointerDown(Vec2(1, 1), 1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

// The index follows the order of landing and not the id: finger 7 landed first and is touch 0,
// although 2 is smaller.
TEST_F(InputTest, FingersReportPhasesAndMovementInLandingOrder) {
    NextFrame();
    Input::FeedTouchBegan(7, Vec2(100, 100));
    Input::FeedTouchBegan(2, Vec2(300, 100));
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);

    NextFrame();
    Input::FeedTouchMoved(2, Vec2(290, 105));
    Input::FeedTouchMoved(2, Vec2(280, 110));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    // (280, 110) minus (300, 100) of the frame before is (-20, 10); the last step alone would be
    // (-10, 5).
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vec2(-20, 10)) << "movement over the whole frame";
    EXPECT_EQ(Input::MousePosition(), Vec3(100, 100, 0)) << "the pointer follows the first finger only";

    NextFrame();
    Input::FeedTouchEnded(7, Vec2(100, 90));
    Input::FeedTouchCanceled(2);
    // Finished touches keep their index until the next frame begins, so both can still be read
    // here.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 90));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    NextFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

// The pointer stays with the finger that took it. After finger 1 lifts, finger 2 is still down,
// but its move changes neither the button nor the position; otherwise the pointer would jump from
// one finger to the other.
TEST_F(InputTest, SecondFingerNeverBecomesThePrimaryPointer) {
    NextFrame();
    Input::FeedTouchBegan(1, Vec2(10, 10));
    Input::FeedTouchBegan(2, Vec2(50, 50));
    NextFrame();
    Input::FeedTouchEnded(1, Vec2(10, 10));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    NextFrame();
    Input::FeedTouchMoved(2, Vec2(60, 60));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), Vec3(10, 10, 0));
    // Once no finger holds the pointer, the next one to land takes it.
    Input::FeedTouchBegan(3, Vec2(70, 70));
    // Finger 2 has not been lifted yet, so it is the pointer that has to be free, not the whole
    // screen.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vec3(70, 70, 0));
}

// The setting acts at two moments: when a finger lands while another is down, and on the fingers
// already down when it is switched off.
TEST_F(InputTest, MultiTouchOffReportsOnlyTheFirstFinger) {
    Input::SetMultiTouchEnabled(false);
    EXPECT_FALSE(Input::MultiTouchEnabled());
    NextFrame();
    Input::FeedTouchBegan(1, Vec2(10, 10));
    Input::FeedTouchBegan(2, Vec2(50, 50));
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    NextFrame();
    Input::FeedTouchEnded(1, Vec2(10, 10));
    NextFrame();
    Input::FeedTouchMoved(2, Vec2(55, 55));
    EXPECT_EQ(Input::TouchCount(), 0) << "a finger ignored when it landed stays ignored";

    // Switching it off while two fingers are down hides the second one.
    Input::SetMultiTouchEnabled(true);
    Input::FeedTouchBegan(4, Vec2(1, 1));
    Input::FeedTouchBegan(5, Vec2(2, 2));
    // Finger 2 was never lifted, yet only 4 and 5 count: being ignored outlasts switching the
    // setting back on.
    EXPECT_EQ(Input::TouchCount(), 2);
    Input::SetMultiTouchEnabled(false);
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
}

// An index past the end or below zero still gives the caller a touch to look at.
TEST_F(InputTest, GetTouchOutOfRangeLogsAndReturnsACanceledTouch) {
    NextFrame();
    ScopedLogCapture log;
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(-1).phase, TouchPhase::Canceled);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Input::GetTouch(0) is out of range"));
}

// Names match exactly and with case: F12 is a key and F13 is not, A is and a is not. One feed and
// two reads of the same wrong name leave a single warning, so polling does not flood the log.
TEST_F(InputTest, UnknownKeyNamesWarnOnceAndReadAsFalse) {
    ScopedLogCapture log;
    NextFrame();
    Input::FeedKeyDown("Esc");
    EXPECT_FALSE(Input::GetKeyDown("Esc"));
    EXPECT_FALSE(Input::GetKey("Esc"));
    EXPECT_EQ(log.CountAt(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Unknown key name 'Esc'"));
    for (const char* name : {"A", "Z", "0", "9", "F1", "F12", "Escape", "LeftShift", "Return"}) {
        EXPECT_TRUE(Input::IsKeyName(name)) << name;
    }
    for (const char* name : {"a", "F13", "", "Shift", "AB"}) EXPECT_FALSE(Input::IsKeyName(name)) << name;
}

// A was pressed a frame earlier and is held without an edge, while T shows its own edge.
TEST_F(InputTest, KeysAreIndependent) {
    NextFrame();
    Input::FeedKeyDown("A");
    NextFrame();
    Input::FeedKeyDown("T");
    EXPECT_TRUE(Input::GetKey("A"));
    EXPECT_FALSE(Input::GetKeyDown("A"));
    EXPECT_TRUE(Input::GetKeyDown("T"));
    EXPECT_FALSE(Input::GetKey("Y"));
}

TEST_F(InputTest, ScrollAddsUpOverTheFrameAndClears) {
    NextFrame();
    Input::FeedScroll(Vec2(0, 1));
    Input::FeedScroll(Vec2(0, 2));
    EXPECT_EQ(Input::MouseScrollDelta(), Vec2(0, 3));
    NextFrame();
    EXPECT_EQ(Input::MouseScrollDelta(), Vec2(0, 0));
}

// The installed test gets the current pointer position, so the answer flips when x goes from 50 to
// 150. Without a test, at the start or after nullptr, the answer is false.
TEST_F(InputTest, PointerOverUIAsksTheInstalledTestWithThePointerPosition) {
    EXPECT_FALSE(Input::IsPointerOverUI());
    Input::SetPointerOverUITest([](Vec2 pixel) { return pixel.x < 100; });
    Input::FeedPointerMove(Vec2(50, 10));
    EXPECT_TRUE(Input::IsPointerOverUI());
    Input::FeedPointerMove(Vec2(150, 10));
    EXPECT_FALSE(Input::IsPointerOverUI());
    Input::SetPointerOverUITest(nullptr);
    Input::FeedPointerMove(Vec2(50, 10));
    EXPECT_FALSE(Input::IsPointerOverUI());
}

// The first bad call also carries a dpi of 96; as 300 survives it, a call with one bad value is
// dropped whole.
TEST_F(InputTest, ScreenSettingsIgnoreNonsense) {
    EXPECT_EQ(Input::ScreenWidth(), 1280);
    EXPECT_EQ(Input::ScreenHeight(), 720);
    EXPECT_EQ(Input::ScreenDpi(), 96.0f);
    Input::FeedScreen(800, 600, 300.0f);
    ScopedLogCapture log;
    Input::FeedScreen(0, 600, 96.0f);
    Input::FeedScreen(800, 600, 0.0f);
    EXPECT_EQ(log.CountAt(LogLevel::Warning), 2);
    EXPECT_EQ(Input::ScreenWidth(), 800);
    EXPECT_EQ(Input::ScreenHeight(), 600);
    EXPECT_EQ(Input::ScreenDpi(), 300.0f);
}

// In the other order BeginFrame would wipe the down edge that the source had just fed, before a
// reader could see it.
TEST_F(InputTest, BeginFrameClearsEdgesBeforeTheSourceFeeds) {
    struct PressOnFrameTwo : InputSource {
        std::vector<std::pair<double, std::int64_t>> calls;
        void ApplyFrame(double realTime, std::int64_t frame) override {
            calls.emplace_back(realTime, frame);
            if (frame == 2) Input::FeedKeyDown("Space");
        }
    };
    auto source = std::make_unique<PressOnFrameTwo>();
    // Input takes over ownership, so this plain pointer is kept for looking at the recorded calls
    // while the source is installed.
    PressOnFrameTwo* seen = source.get();
    Input::SetSource(std::move(source));
    EXPECT_EQ(Input::Source(), seen);
    NextFrame();
    NextFrame();
    // The third call opens frame 2, in which the source presses the key.
    NextFrame();
    EXPECT_TRUE(Input::GetKeyDown("Space"));
    NextFrame();
    EXPECT_FALSE(Input::GetKeyDown("Space"));
    EXPECT_TRUE(Input::GetKey("Space"));
    // Frames 0 to 3 were opened, and the source got one call for each, with the same time and
    // number.
    ASSERT_EQ(seen->calls.size(), 4u);
    EXPECT_EQ(seen->calls[3].second, 3);
    EXPECT_DOUBLE_EQ(seen->calls[3].first, 3.0 / 60.0);
}

}  // namespace
