// The SDL input backend driven by synthetic events pushed onto SDL's queue (no window needed).
#include "engine/platform/SdlInputSource.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/WindowEventListener.h"

using namespace engine;

namespace {

// Feeds hand-made SDL events through an SdlInputSource and checks what arrives at Input and at a
// WindowEventListener. The fixture starts SDL's event system, empties the queue, resets Input and
// installs a source that has no window. A test then works in frames: Frame() queues events, lets
// the source poll them and starts Input's frame, after which the test asks Input for presses,
// touches and positions. Presses and releases are reported for one frame, so the way events are
// spread over frames matters. Expected positions are worked out from this 400 x 300 screen.
constexpr int kWidth = 400;
constexpr int kHeight = 300;

// Keeps the calls as words in the order they came, so one comparison checks which calls were made,
// how often and in what order.
struct RecordingListener : WindowEventListener {
    std::vector<std::string> calls;
    void OnQuitRequested() override { calls.push_back("quit"); }
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void OnToggleFullscreen() override { calls.push_back("fullscreen"); }
};

class SdlInputSourceTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // The queue belongs to the whole process; events left in it would otherwise be polled in
        // the test's first frame.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Input::Reset();
        // The source gets no window, so this is where the test sets the size that finger fractions
        // and flipped y positions depend on.
        Input::FeedScreen(kWidth, kHeight, 96.0f);
        auto source = std::make_unique<SdlInputSource>(nullptr, &listener);
        // The pointer must be taken before the move, which leaves `source` empty. Input owns the
        // object from then on.
        m_source = source.get();
        Input::SetSource(std::move(source));
    }
    void TearDown() override {
        Input::Reset();
        // SDL counts the starts of a subsystem, so this quit pairs with the one start in SetUp.
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }

    SdlInputSource& source() { return *m_source; }

    /// Pushes the events, then runs one frame: poll (as the front end does), then Input's frame.
    void Frame(std::initializer_list<SDL_Event> events = {}) {
        // SDL copies the event into its queue and returns 1 when it was added; 0 would mean that a
        // filter dropped it. The loop variable is a copy because SDL_PushEvent takes a non-const
        // pointer.
        for (SDL_Event event : events) ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        m_source->PollEvents();
        // Time advances at 60 frames a second: frame 0 is at 0.0 s and frame 3 at 0.05 s.
        Input::BeginFrame(double(m_frame) / 60.0, m_frame);
        ++m_frame;
    }

    /// An event of `type` with the fields `fill` sets, all others zero.
    template <class Fill>
    static SDL_Event Make(Uint32 type, Fill fill) {
        SDL_Event event{};
        event.type = type;
        fill(event);
        return event;
    }
    // x and y are window pixels with y counted down from the top, as SDL reports them. A `which`
    // of SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a finger.
    static SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        return Make(type, [&](SDL_Event& e) {
            e.button.button = button, e.button.x = x, e.button.y = y, e.button.which = which;
        });
    }
    static SDL_Event MouseMotion(int x, int y) {
        return Make(SDL_MOUSEMOTION, [&](SDL_Event& e) { e.motion.x = x, e.motion.y = y; });
    }
    // x and y are fractions of the window from 0 to 1, with y counted down from the top. A
    // `device` of SDL_MOUSE_TOUCHID marks a finger event that SDL made from the mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
        return Make(type, [&](SDL_Event& e) {
            e.tfinger.touchId = device, e.tfinger.fingerId = finger, e.tfinger.x = x, e.tfinger.y = y;
        });
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
        return Make(type, [&](SDL_Event& e) {
            e.key.keysym.sym = key, e.key.keysym.mod = mod, e.key.repeat = repeat;
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        });
    }
    static SDL_Event WindowEvent(Uint8 what) {
        return Make(SDL_WINDOWEVENT, [&](SDL_Event& e) { e.window.event = what; });
    }
    // The whole-number fields lose the fraction, 0.5 becoming 0, so the test with part notches
    // passes only if the precise fields are read.
    static SDL_Event Wheel(float x, float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
        return Make(SDL_MOUSEWHEEL, [&](SDL_Event& e) {
            e.wheel.preciseX = x, e.wheel.preciseY = y, e.wheel.x = int(x), e.wheel.y = int(y),
            e.wheel.direction = direction;
        });
    }

    RecordingListener listener;

private:
    // Not owned: Input holds the source, and this pointer lets the fixture poll and question it.
    SdlInputSource* m_source = nullptr;
    std::int64_t m_frame = 0;
};

// SDL numbers the middle button 2 and the right one 3, while Input has right as 1 and middle as 2.
// The y flip maps pixel rows onto pixel rows: row 20 becomes 300 - 1 - 20 = 279, and the bottom
// row 299 becomes 0.
TEST_F(SdlInputSourceTest, MouseButtonsMapToInputButtonsWithABottomLeftOrigin) {
    struct Case {
        Uint8 sdlButton;
        int button;
    };
    for (const Case c : {Case{SDL_BUTTON_LEFT, 0}, Case{SDL_BUTTON_RIGHT, 1}, Case{SDL_BUTTON_MIDDLE, 2}}) {
        SCOPED_TRACE(c.button);
        Frame({MouseButton(SDL_MOUSEBUTTONDOWN, c.sdlButton, 10, 20)});
        EXPECT_TRUE(Input::GetMouseButtonDown(c.button));
        for (int other = 0; other < 3; ++other) {
            if (other != c.button) {
                EXPECT_FALSE(Input::GetMouseButton(other));
            }
        }
        EXPECT_EQ(Input::MousePosition(), Vec3(10.0f, kHeight - 1 - 20, 0.0f));
        Frame({MouseButton(SDL_MOUSEBUTTONUP, c.sdlButton, 30, 0)});
        EXPECT_TRUE(Input::GetMouseButtonUp(c.button));
        EXPECT_EQ(Input::MousePosition(), Vec3(30.0f, kHeight - 1, 0.0f));
    }
    Frame({MouseMotion(0, kHeight - 1)});
    EXPECT_EQ(Input::MousePosition(), Vec3(0.0f));
}

TEST_F(SdlInputSourceTest, TheLeftButtonIsThePrimaryPointerAndShowsAsATouch) {
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100)});
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame({MouseMotion(120, 100)});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(20.0f, 0.0f));
}

// Fractions are scaled by the whole size and flipped without the 1 that mouse rows take off:
// (0.25, 0.75) gives x = 0.25 * 400 = 100 and y = (1 - 0.75) * 300 = 75.
TEST_F(SdlInputSourceTest, FingersAreTouchesWithSmallIdsAndPixelPositions) {
    Frame({Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.75f), Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f)});
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(100.0f, 75.0f));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "the first finger is the primary pointer";
    EXPECT_EQ(Input::MousePosition(), Vec3(100.0f, 75.0f, 0.0f));

    Frame({Finger(SDL_FINGERMOTION, 42, 0.5f, 0.25f), Finger(SDL_FINGERUP, 9001, 0.25f, 0.75f)});
    // A lifted finger is still listed for the frame in which it ended, so there are two touches
    // here.
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(200.0f, 225.0f));

    // The freed id 0 goes to the next finger; the held one keeps 1.
    Frame({Finger(SDL_FINGERDOWN, 7, 0.0f, 1.0f)});
    ASSERT_EQ(Input::TouchCount(), 2);
    // A touch's index is not its id: the held finger now comes first with id 1, and the new one
    // follows with id 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(0.0f));
}

TEST_F(SdlInputSourceTest, SynthesisedCopiesOfAPressAreDropped) {
    // A finger makes SDL send a mouse copy; a mouse press makes it send a finger copy.
    Frame({Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f),
           MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID)});
    ASSERT_EQ(Input::TouchCount(), 1);
    // Had the mouse copy been taken, the position would be (1, 298) rather than the finger's.
    EXPECT_EQ(Input::MousePosition(), Vec3(200.0f, 150.0f, 0.0f));
    Frame({Finger(SDL_FINGERUP, 5, 0.5f, 0.5f),
           MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID)});
    // The ended touch is listed in the frame of its release, so one more frame has to pass before
    // the count is 0.
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);

    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 40, 60),
           Finger(SDL_FINGERDOWN, 0, 0.9f, 0.9f, SDL_MOUSE_TOUCHID)});
    ASSERT_EQ(Input::TouchCount(), 1);
    // The mouse press gives y = 299 - 60 = 239; the dropped finger copy would have been at about
    // (360, 30).
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(40.0f, kHeight - 1 - 60));
}

TEST_F(SdlInputSourceTest, KeysGoByInputNames) {
    struct Case {
        SDL_Keycode key;
        const char* name;
    };
    const Case cases[] = {{SDLK_a, "A"},
                          {SDLK_z, "Z"},
                          {SDLK_0, "0"},
                          {SDLK_9, "9"},
                          {SDLK_F1, "F1"},
                          {SDLK_F12, "F12"},
                          {SDLK_ESCAPE, "Escape"},
                          {SDLK_SPACE, "Space"},
                          {SDLK_RETURN, "Return"},
                          {SDLK_KP_ENTER, "Return"},
                          {SDLK_BACKSPACE, "Backspace"},
                          {SDLK_PAGEDOWN, "PageDown"},
                          {SDLK_LEFT, "Left"},
                          {SDLK_LSHIFT, "LeftShift"},
                          {SDLK_RCTRL, "RightControl"},
                          {SDLK_RALT, "RightAlt"},
                          {SDLK_SLASH, "Slash"},
                          {SDLK_EQUALS, "Equals"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Checks the table first, so a name that Input doesn't know stops the test here instead of
        // looking like a missed key press.
        ASSERT_TRUE(Input::IsKeyName(c.name));
        Frame({Key(SDL_KEYDOWN, c.key)});
        EXPECT_TRUE(Input::GetKeyDown(c.name));
        Frame({Key(SDL_KEYUP, c.key)});
        EXPECT_TRUE(Input::GetKeyUp(c.name));
    }
}

TEST_F(SdlInputSourceTest, RepeatsAndUnnamedKeysAreDropped) {
    ScopedLogCapture log(LogLevel::Warning);
    Frame({Key(SDL_KEYDOWN, SDLK_s)});
    Frame({Key(SDL_KEYDOWN, SDLK_s, KMOD_NONE, 1), Key(SDL_KEYDOWN, SDLK_CAPSLOCK), Key(SDL_KEYUP, SDLK_CAPSLOCK)});
    // S went down in the frame before, so a new press here could only come from the repeat event.
    EXPECT_FALSE(Input::GetKeyDown("S"));
    EXPECT_TRUE(Input::GetKey("S"));
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

// A shortcut's release is held back as well as its press, so Input doesn't see a key go up that
// never went down. Either Alt key works, with Return or the keypad's Enter; with Shift, Return is
// an ordinary key.
TEST_F(SdlInputSourceTest, FullscreenShortcutsGoToTheListenerNotToInput) {
    Frame({Key(SDL_KEYDOWN, SDLK_F11)});
    EXPECT_FALSE(Input::GetKey("F11"));
    Frame({Key(SDL_KEYUP, SDLK_F11), Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT)});
    EXPECT_FALSE(Input::GetKeyUp("F11"));
    EXPECT_FALSE(Input::GetKey("Return"));
    Frame({Key(SDL_KEYUP, SDLK_RETURN, KMOD_LALT), Key(SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_RALT)});
    EXPECT_FALSE(Input::GetKeyUp("Return"));
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"fullscreen", "fullscreen", "fullscreen"}));

    Frame({Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LSHIFT)});
    EXPECT_TRUE(Input::GetKeyDown("Return"));
    EXPECT_EQ(listener.calls.size(), 3u);
}

TEST_F(SdlInputSourceTest, WheelMovesInNotchesWithFlippedDevicesTurnedBack) {
    Frame({Wheel(0.0f, 1.0f), Wheel(0.5f, 1.5f)});
    // Wheel events of one frame add up: 0 + 0.5 across and 1 + 1.5 up. The sum starts again at
    // zero with the next frame.
    EXPECT_EQ(Input::MouseScrollDelta(), Vec2(0.5f, 2.5f));
    Frame({Wheel(0.0f, 2.0f, SDL_MOUSEWHEEL_FLIPPED)});
    EXPECT_EQ(Input::MouseScrollDelta(), Vec2(0.0f, -2.0f));
    Frame();
    EXPECT_EQ(Input::MouseScrollDelta(), Vec2(0.0f));
}

// Losing focus and being minimized are two reasons for one pause. It begins with the first reason
// and ends when neither is left, and repeated events do not call the listener again.
TEST_F(SdlInputSourceTest, GoingToTheBackgroundPausesOnceAndReleasesWhatIsHeld) {
    Frame({Key(SDL_KEYDOWN, SDLK_a), MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5),
           Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f)});
    ASSERT_TRUE(Input::GetKey("A"));
    Frame({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_TRUE(source().Paused());
    EXPECT_TRUE(Input::GetKeyUp("A"));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    ASSERT_EQ(Input::TouchCount(), 1);
    // The finger was not lifted by the user, so its touch ends as Canceled, not as Ended.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);

    // Releases of what was already let go are not passed on again.
    Frame({Key(SDL_KEYUP, SDLK_a), Finger(SDL_FINGERUP, 3, 0.5f, 0.5f),
           MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 5, 5)});
    EXPECT_FALSE(Input::GetKeyUp("A"));
    EXPECT_FALSE(Input::GetMouseButtonUp(1));
    EXPECT_EQ(Input::TouchCount(), 0);

    Frame({WindowEvent(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_TRUE(source().Paused()) << "still without focus";
    Frame({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_FALSE(source().Paused());
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(SdlInputSourceTest, ClosingTheWindowOrQuittingAsksToQuit) {
    Frame({WindowEvent(SDL_WINDOWEVENT_CLOSE), Make(SDL_QUIT, [](SDL_Event&) {})});
    // A close event and a quit event in the same frame are not merged; both reach the listener.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"quit", "quit"}));
}

TEST_F(SdlInputSourceTest, WithFeedingOffOnlyWindowEventsAreAnswered) {
    source().SetFeedsInput(false);
    Frame({Key(SDL_KEYDOWN, SDLK_a), MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5), Wheel(0, 1),
           Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Key(SDL_KEYDOWN, SDLK_F11), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_FALSE(Input::GetKey("A"));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MouseScrollDelta(), Vec2(0.0f));
    // The fullscreen shortcut is a key press, yet it still reaches the listener with feeding off,
    // as does the pause.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"fullscreen", "pause"}));
}

}  // namespace
