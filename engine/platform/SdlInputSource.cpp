/*
 * Translates SDL events into calls on Input and reports quit, pause and fullscreen requests to a
 * listener. PollEvents drains SDL's queue and handles each event at once, but input is only queued
 * as closures in m_pending; ApplyFrame later runs them in arrival order. Listener calls are not
 * queued, so they come during polling, ahead of the input of the same poll. The held keys, held
 * buttons and finger numbers recorded on the way let a pause release everything still down.
 */
#include "engine/platform/SdlInputSource.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/platform/WindowEventListener.h"
#include "engine/platform/WindowMetrics.h"

namespace engine {
namespace {

/// Input's name for a key, or null for keys the game has no name for.
const char* KeyName(SDL_Keycode key) {
    // These literals live for the whole run, so HandleKey can capture the returned pointer in a
    // closure that runs later.
    static const char* const kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                           "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    static const char* const kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    static const char* const kFunctionKeys[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                "F7", "F8", "F9", "F10", "F11", "F12"};
    // SDL numbers letters, digits and F1 to F12 in unbroken runs, so the offset is the index:
    // SDLK_c - SDLK_a is 2, which gives "C".
    if (key >= SDLK_a && key <= SDLK_z) return kLetters[key - SDLK_a];
    if (key >= SDLK_0 && key <= SDLK_9) return kDigits[key - SDLK_0];
    if (key >= SDLK_F1 && key <= SDLK_F12) return kFunctionKeys[key - SDLK_F1];
    switch (key) {
        case SDLK_ESCAPE:
            return "Escape";
        case SDLK_SPACE:
            return "Space";
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return "Return";
        case SDLK_TAB:
            return "Tab";
        case SDLK_BACKSPACE:
            return "Backspace";
        case SDLK_DELETE:
            return "Delete";
        case SDLK_INSERT:
            return "Insert";
        case SDLK_HOME:
            return "Home";
        case SDLK_END:
            return "End";
        case SDLK_PAGEUP:
            return "PageUp";
        case SDLK_PAGEDOWN:
            return "PageDown";
        case SDLK_LEFT:
            return "Left";
        case SDLK_RIGHT:
            return "Right";
        case SDLK_UP:
            return "Up";
        case SDLK_DOWN:
            return "Down";
        case SDLK_LSHIFT:
            return "LeftShift";
        case SDLK_RSHIFT:
            return "RightShift";
        case SDLK_LCTRL:
            return "LeftControl";
        case SDLK_RCTRL:
            return "RightControl";
        case SDLK_LALT:
            return "LeftAlt";
        case SDLK_RALT:
            return "RightAlt";
        case SDLK_MINUS:
            return "Minus";
        case SDLK_EQUALS:
            return "Equals";
        case SDLK_COMMA:
            return "Comma";
        case SDLK_PERIOD:
            return "Period";
        case SDLK_SLASH:
            return "Slash";
        default:
            return nullptr;
    }
}

/// Input's button number for an SDL mouse button, or -1.
int ButtonNumber(Uint8 button) {
    // SDL counts left, middle, right as 1, 2, 3, while Input gets left 0, right 1, middle 2, so
    // subtracting one would swap two buttons.
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

bool IsFullscreenShortcut(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    return code == SDLK_F11 || ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT) != 0);
}

}  // namespace

SdlInputSource::SdlInputSource(SDL_Window* window, WindowEventListener* listener)
    : m_window(window), m_listener(listener) {}

void SdlInputSource::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

void SdlInputSource::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            if (m_listener) m_listener->OnQuitRequested();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event);
            break;
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches; these are dropped because HandleFinger
            // already passes the finger on.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            Queue([pixel = MousePixels(event.motion.x, event.motion.y)] { Input::FeedPointerMove(pixel); });
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // Flipped means SDL reports the opposite sign, as with natural scrolling, so -1 brings
            // both directions to one convention.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Queue([delta = Vec2(event.wheel.preciseX, event.wheel.preciseY) * flip] { Input::FeedScroll(delta); });
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event);
            break;
        default:
            break;
    }
}

void SdlInputSource::ApplyFrame(double /*realTime*/, std::int64_t /*frame*/) {
    // Feeding can queue nothing new, but take the list first all the same.
    std::vector<std::function<void()>> pending;
    // After the swap m_pending is empty, so no feed runs twice.
    pending.swap(m_pending);
    for (const auto& feed : pending) feed();
}

void SdlInputSource::HandleWindowEvent(const SDL_Event& event) {
    if (m_window && event.window.windowID != SDL_GetWindowID(m_window)) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            // SDL usually follows the closing of the last window with SDL_QUIT, so the listener
            // can be asked twice for one close.
            if (m_listener) m_listener->OnQuitRequested();
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            m_focused = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            m_focused = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            m_minimized = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimized window can come back maximized, so both events end the minimized state.
        case SDL_WINDOWEVENT_MAXIMIZED:
            m_minimized = false;
            break;
        default:
            return;
    }
    UpdatePause();
}

void SdlInputSource::UpdatePause() {
    const bool paused = Paused();
    // Focus loss and minimizing often arrive together; only a changed answer goes further, so the
    // listener hears of one pause once.
    if (paused == m_reportedPause) return;
    m_reportedPause = paused;
    if (paused) ReleaseEverything();
    if (m_listener) m_listener->OnApplicationPause(paused);
}

// Queues an up or a cancel for whatever is held, since the real releases may never arrive during a
// pause. Clearing the records makes a late release, or a later move of a canceled finger, find no
// entry and be dropped.
void SdlInputSource::ReleaseEverything() {
    for (const std::string& key : m_heldKeys) Queue([key] { Input::FeedKeyUp(key); });
    for (int button : m_heldButtons) Queue([button] { Input::FeedPointerUp(button); });
    for (const auto& entry : m_fingers) Queue([finger = entry.second] { Input::FeedTouchCanceled(finger); });
    m_heldKeys.clear();
    m_heldButtons.clear();
    m_fingers.clear();
}

void SdlInputSource::HandleKey(const SDL_Event& event) {
    const SDL_KeyboardEvent& key = event.key;
    // Also keeps a held shortcut from toggling fullscreen again and again.
    if (key.repeat) return;
    if (key.type == SDL_KEYDOWN && IsFullscreenShortcut(key)) {
        if (m_listener) m_listener->OnToggleFullscreen();
        return;
    }
    const char* name = KeyName(key.keysym.sym);
    if (!name) return;
    if (key.type == SDL_KEYDOWN) {
        // One press per name gets through; Return and keypad Enter share theirs, so the second is
        // ignored while the first is down.
        if (!m_heldKeys.insert(name).second) return;
        Queue([name] { Input::FeedKeyDown(name); });
    } else if (m_heldKeys.erase(name) > 0) {
        // A release without a press we passed on (the shortcut, a key held before the game
        // had focus) is dropped with it.
        Queue([name] { Input::FeedKeyUp(name); });
    }
}

void SdlInputSource::HandleMouseButton(const SDL_Event& event) {
    const SDL_MouseButtonEvent& mouse = event.button;
    const int button = ButtonNumber(mouse.button);
    if (mouse.which == SDL_TOUCH_MOUSEID || button < 0) return;
    const Vec2 pixel = MousePixels(mouse.x, mouse.y);
    if (mouse.type == SDL_MOUSEBUTTONDOWN) {
        if (!m_heldButtons.insert(button).second) return;
        Queue([pixel, button] { Input::FeedPointerDown(pixel, button); });
    } else if (m_heldButtons.erase(button) > 0) {
        // FeedPointerUp takes no position, so the move goes first to place the release where the
        // button was let go.
        Queue([pixel, button] {
            Input::FeedPointerMove(pixel);
            Input::FeedPointerUp(button);
        });
    }
}

void SdlInputSource::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // The mirror case: touches SDL makes out of the mouse would double the mouse events.
    if (touch.touchId == SDL_MOUSE_TOUCHID) return;
    const int finger = FingerId(touch.fingerId, touch.type == SDL_FINGERDOWN);
    if (finger < 0) return;
    const Vec2 pixel = FingerPixels(touch.x, touch.y);
    if (touch.type == SDL_FINGERDOWN) {
        Queue([finger, pixel] { Input::FeedTouchBegan(finger, pixel); });
    } else if (touch.type == SDL_FINGERMOTION) {
        Queue([finger, pixel] { Input::FeedTouchMoved(finger, pixel); });
    } else {
        m_fingers.erase(touch.fingerId);
        Queue([finger, pixel] { Input::FeedTouchEnded(finger, pixel); });
    }
}

// Maps SDL's finger ids to small numbers, giving a landing finger the lowest free one: with 0 and
// 1 down, lifting 0 makes the next finger 0 while the other stays 1. HandleFinger drops the event
// on -1.
int SdlInputSource::FingerId(std::int64_t sdlFinger, bool landing) {
    if (auto it = m_fingers.find(sdlFinger); it != m_fingers.end()) return it->second;
    if (!landing) return -1;  // a finger that landed before we listened, or was canceled
    std::set<int> taken;
    for (const auto& [key, finger] : m_fingers) taken.insert(finger);
    int finger = 0;
    while (taken.count(finger)) ++finger;
    m_fingers.emplace(sdlFinger, finger);
    return finger;
}

void SdlInputSource::Queue(std::function<void()> feed) {
    // With m_feedsInput off only the feeds vanish; held records, pause and fullscreen calls still
    // work.
    if (m_feedsInput) m_pending.push_back(std::move(feed));
}

// Converts SDL's window units, y down, to drawable pixels, y up. At scale 2 with a drawable 1440
// high, y 0 becomes 1439 and y 700 becomes 39.
Vec2 SdlInputSource::MousePixels(int x, int y) const {
    if (!m_window) return Vec2(float(x), float(Input::ScreenHeight() - 1 - y));
    const WindowMetrics metrics = WindowMetrics::Of(m_window);
    const Vec2 scale = metrics.PixelScale();
    return Vec2(float(x) * scale.x, float(metrics.drawable.y - 1) - float(y) * scale.y);
}

Vec2 SdlInputSource::FingerPixels(float x, float y) const {
    const IVec2 size = m_window ? WindowMetrics::Of(m_window).drawable
                                : IVec2(Input::ScreenWidth(), Input::ScreenHeight());
    return Vec2(x * float(size.x), (1.0f - y) * float(size.y));
}

}  // namespace engine
