#pragma once
/// The input state the game reads during a frame: the primary pointer, touches, keys, the mouse
/// wheel and the screen. Process-wide and main-thread only.
///
/// Rules:
/// - Input::BeginFrame() runs once at the start of every frame: it clears last frame's edges
///   ("went down/up this frame"), then lets the active InputSource feed this frame's events.
///   Every reader during the frame therefore sees the same edges, however often it asks.
/// - A press always lasts at least one frame: a release fed in the frame of its own press (a very
///   quick click, a key tapped between two frames) is held back and shows in the next frame. This
///   holds for mouse buttons, keys and touches alike.
/// - Positions are in pixels with the origin at the bottom left of the screen, y up.
/// - The primary pointer is mouse button 0, or the first finger that touched while no primary
///   press was under way. With a mouse only (no finger on the screen), a press of button 0 also
///   shows as touch 0 (finger id 0), so code that reads touches works with the mouse and scripts.
/// - With multi-touch off, a finger that lands while another finger is down is ignored for its
///   whole contact; only the first finger is reported.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class InputSource;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen this frame.
struct Touch {
    int fingerId = 0;
    /// Pixels, origin bottom left.
    Vec2 position{0.0f};
    /// Movement since the previous frame, pixels.
    Vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Canceled;
};

class Input {
public:
    // --- Reading (game code) ---

    /// True in the frame mouse `button` (0 = left/primary pointer, 1 = right, 2 = middle) went down.
    static bool GetMouseButtonDown(int button);
    /// True while `button` is held: from the frame it went down to the frame before it went up.
    static bool GetMouseButton(int button);
    /// True in the frame `button` was released.
    static bool GetMouseButtonUp(int button);
    /// Primary pointer position in pixels (origin bottom left, y up, z = 0).
    static Vec3 MousePosition();
    /// Mouse wheel movement this frame in notches; y > 0 is scrolling up (away from the user).
    static Vec2 MouseScrollDelta();

    /// Fingers reported this frame (at most 1 with multi-touch off).
    static int TouchCount();
    /// Touch `index` of 0..TouchCount()-1, in the order the fingers landed. An index out of range
    /// logs an error and returns a Canceled touch.
    static Touch GetTouch(int index);
    /// Whether several fingers are reported. Default: on.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    /// True in the frame key `name` went down. Names: "A".."Z", "0".."9", "F1".."F12", "Escape",
    /// "Space", "Return", "Tab", "Backspace", "Delete", "Insert", "Home", "End", "PageUp",
    /// "PageDown", "Left", "Right", "Up", "Down", "LeftShift", "RightShift", "LeftControl",
    /// "RightControl", "LeftAlt", "RightAlt", "Minus", "Equals", "Comma", "Period", "Slash".
    /// An unknown name logs a warning (once per name) and reads as false.
    static bool GetKeyDown(std::string_view name);
    /// True while key `name` is held.
    static bool GetKey(std::string_view name);
    /// True in the frame key `name` was released.
    static bool GetKeyUp(std::string_view name);
    /// True when `name` is one of the key names above.
    static bool IsKeyName(std::string_view name);

    /// Screen size in pixels and density in dots per inch. Default 1280 x 720 at 96 dpi.
    static int ScreenWidth();
    static int ScreenHeight();
    static float ScreenDpi();

    /// Answers whether a pixel position (origin bottom left) lies over a UI element.
    using PointerOverUITest = std::function<bool(Vec2 pixelPosition)>;
    /// True when the primary pointer is over a UI element, as the installed test says (false
    /// when none is installed).
    static bool IsPointerOverUI();
    /// Installed by the UI toolkit; an empty function removes it.
    static void SetPointerOverUITest(PointerOverUITest test);

    // --- Frame loop ---

    /// Makes `source` the one BeginFrame() asks for events (null: no source).
    static void SetSource(std::unique_ptr<InputSource> source);
    static InputSource* Source();
    /// Start of a frame: clears last frame's edges, then the source applies this frame's events.
    /// `realTime`: unscaled seconds since the run started; `frame`: frame number from 0.
    static void BeginFrame(double realTime, std::int64_t frame);
    /// Forgets all state, the source, the UI test and the screen settings (back to defaults).
    static void Reset();

    // --- Feeding (input sources only; positions in pixels, origin bottom left) ---

    /// Mouse `button` pressed at `pixel` (also moves the pointer there).
    static void FeedPointerDown(Vec2 pixel, int button = 0);
    /// Mouse pointer moved to `pixel`.
    static void FeedPointerMove(Vec2 pixel);
    /// Mouse `button` released where the pointer is.
    static void FeedPointerUp(int button = 0);
    /// Finger `fingerId` landed at `pixel`.
    static void FeedTouchBegan(int fingerId, Vec2 pixel);
    static void FeedTouchMoved(int fingerId, Vec2 pixel);
    /// Finger lifted at `pixel`.
    static void FeedTouchEnded(int fingerId, Vec2 pixel);
    /// The system took the finger away (a call came in, the window lost focus).
    static void FeedTouchCanceled(int fingerId);
    static void FeedKeyDown(std::string_view name);
    static void FeedKeyUp(std::string_view name);
    /// Wheel movement in notches, added up over the frame.
    static void FeedScroll(Vec2 delta);
    static void FeedScreen(int width, int height, float dpi);
};

}  // namespace engine
