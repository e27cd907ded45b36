#pragma once
/// What the owner of the game window hears from the SDL event stream besides input: the
/// player closing the window, the game going to the background and coming back, and the
/// fullscreen shortcut.
namespace engine {

class WindowEventListener {
public:
    virtual ~WindowEventListener() = default;
    /// The player closed the window, or the system asked the program to end.
    virtual void OnQuitRequested() = 0;
    /// The game went to the background (`paused` true: focus lost or minimised) or came back
    /// (false: focused and not minimised). Called once per change.
    virtual void OnApplicationPause(bool paused) = 0;
    /// The player pressed F11 or Alt+Enter.
    virtual void OnToggleFullscreen() = 0;
};

}  // namespace engine
