#pragma once
/// The game's desktop window: an engine::Window placed as the player left it last time,
/// with fullscreen switching, and the geometry to remember for the next run.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Window.h"
#include "engine/platform/WindowConfig.h"

namespace engine {

class RenderDevice;

class DesktopWindow {
public:
    /// Opens the window with its GL context current: at `saved` (fitted to the displays) or
    /// the default window when there is none, fullscreen when `saved` says so or
    /// `startFullscreen`. Returns null and logs why (also into `error`) when no window or GL
    /// context can be made.
    static std::unique_ptr<DesktopWindow> Open(const std::optional<WindowConfig>& saved, bool startFullscreen,
                                               std::string* error = nullptr);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    Window& GetWindow() { return *m_window; }
    SDL_Window* Handle() const { return m_window->Handle(); }

    bool Fullscreen() const { return m_fullscreen; }
    /// Desktop-sized borderless fullscreen, or back to the window as it was before.
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!m_fullscreen); }

    /// What to save for the next run: the windowed size and position (those from before
    /// fullscreen while fullscreen) and the fullscreen switch.
    WindowConfig CurrentConfig() const;

    /// Hides `window` and keeps it, its GL context and the `device` drawing into it until the
    /// process ends. For the end of a run: Mesa's drivers leak when GL objects or a context
    /// are destroyed, which the leak checker of sanitizer builds reports as a failure.
    static void KeepUntilExit(std::unique_ptr<DesktopWindow> window, std::unique_ptr<RenderDevice> device);

    /// Usable areas (without task bars) of the connected displays, the main one first. SDL
    /// video must be running (a window is open).
    static std::vector<RectI> DisplayAreas();

private:
    DesktopWindow() = default;
    /// The windowed geometry right now.
    WindowConfig MeasureWindowed() const;

    std::unique_ptr<Window> m_window;
    WindowConfig m_windowed;
    bool m_fullscreen = false;
    bool m_videoStarted = false;
};

}  // namespace engine
