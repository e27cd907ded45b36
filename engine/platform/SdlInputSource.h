#pragma once
/// The desktop input backend: reads SDL's event stream and feeds engine::Input.
///
/// Rules:
/// - PollEvents() (once a frame, before the frame runs) takes every pending event. Window
///   events go to the WindowEventListener at once; input events wait for ApplyFrame(), which
///   Input::BeginFrame() calls, so they land in the frame Input is sampling.
/// - Positions are converted to Input's pixels: origin bottom left, y up, in drawable pixels
///   (mouse positions come in screen coordinates and are scaled; finger positions are
///   fractions of the window).
/// - The left mouse button is the primary pointer (button 0), right is 1, middle is 2. Finger
///   events are touches with small finger ids (the lowest free one, from 0). SDL synthesises
///   mouse events from fingers and fingers from the mouse: both copies are dropped, so one
///   physical press is never seen twice.
/// - Keys go by the names Input knows ("A", "Escape", "LeftShift"...), from the key the
///   layout shows; auto-repeats and keys without a name are dropped. F11 and Alt+Enter toggle
///   fullscreen and are not passed on.
/// - Going to the background (focus lost or minimised) releases every held key, button and
///   finger (fingers as canceled), so nothing stays stuck while the game is away.
/// - With input feeding off (a script drives Input) input events are dropped and window events
///   are still answered.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputSource.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class WindowEventListener;

class SdlInputSource final : public InputSource {
public:
    /// `window`: whose events are read and whose sizes convert positions; null reads every
    /// window's events and takes positions as pixels of Input's current screen (tests). SDL's
    /// event subsystem must be running (a Window starts it). `listener` may be null.
    SdlInputSource(SDL_Window* window, WindowEventListener* listener);

    /// Takes every pending SDL event (SDL_PollEvent) and handles it.
    void PollEvents();
    /// Handles one event as PollEvents would.
    void HandleEvent(const SDL_Event& event);
    /// Whether input events are passed to Input (default on).
    void SetFeedsInput(bool feeds) { m_feedsInput = feeds; }
    /// True while the game is in the background (focus lost or minimised).
    bool Paused() const { return !m_focused || m_minimized; }

    /// Feeds the input events taken since the last call.
    void ApplyFrame(double realTime, std::int64_t frame) override;

private:
    void HandleWindowEvent(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleMouseButton(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void UpdatePause();
    void ReleaseEverything();
    void Queue(std::function<void()> feed);
    /// Mouse position (screen coordinates, top-left origin) in Input pixels.
    Vec2 MousePixels(int x, int y) const;
    /// Finger position (fractions of the window, top-left origin) in Input pixels.
    Vec2 FingerPixels(float x, float y) const;
    /// The small finger id for an SDL finger, given at its first contact.
    int FingerId(std::int64_t sdlFinger, bool landing);

    SDL_Window* m_window;
    WindowEventListener* m_listener;
    bool m_feedsInput = true;
    bool m_focused = true;
    bool m_minimized = false;
    bool m_reportedPause = false;
    std::vector<std::function<void()>> m_pending;
    std::set<std::string> m_heldKeys;
    std::set<int> m_heldButtons;
    std::map<std::int64_t, int> m_fingers;
};

}  // namespace engine
