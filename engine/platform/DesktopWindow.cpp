/*
 * Opens the SDL window from a saved or default configuration, switches it in and out of
 * fullscreen, and reports the geometry to save. m_windowed holds the last known windowed size and
 * position, so leaving fullscreen and saving during it both read from there. The object also holds
 * a start of SDL's video subsystem, made before the window and given back after it.
 */
#include "engine/platform/DesktopWindow.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

namespace engine {

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const std::optional<WindowConfig>& saved, bool startFullscreen,
                                                   std::string* error) {
    // Video first, alone: the displays decide the window's size before it is made, and a
    // machine without video gets one line rather than a failed window.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        const std::string message = std::string("SDL video is not available: ") + SDL_GetError();
        if (error) *error = message;
        return nullptr;
    }
    // From here a return of null destroys this object, and m_videoStarted makes the destructor
    // stop video again.
    std::unique_ptr<DesktopWindow> desktop(new DesktopWindow());
    desktop->m_videoStarted = true;
    const std::vector<RectI> areas = DisplayAreas();
    // With no usable display area the default window is built from a 1280 by 720 rectangle.
    WindowConfig config = saved ? saved->FittedTo(areas)
                                : WindowConfig::Default(areas.empty() ? RectI{0, 0, 1280, 720} : areas.front());
    config.fullscreen = config.fullscreen || startFullscreen;

    WindowOptions options;
    options.title = "Tromble";
    options.width = config.width;
    options.height = config.height;
    options.fullscreen = config.fullscreen;
    options.hidden = true;  // shown once placed, so it does not jump
    desktop->m_window = Window::Create(options, error);
    if (!desktop->m_window) return nullptr;
    if (config.position) SDL_SetWindowPosition(desktop->Handle(), config.position->x, config.position->y);
    SDL_ShowWindow(desktop->Handle());
    desktop->m_fullscreen = config.fullscreen;
    // Kept even when starting fullscreen, so the first switch back has a size to restore.
    desktop->m_windowed = config;
    return desktop;
}

DesktopWindow::~DesktopWindow() {
    // The window must go while video still runs, so it is released before the subsystem.
    m_window.reset();
    if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void DesktopWindow::SetFullscreen(bool fullscreen) {
    if (fullscreen == m_fullscreen) return;
    // Measured before the switch, since afterwards SDL would report the fullscreen size.
    if (fullscreen) m_windowed = MeasureWindowed();
    if (SDL_SetWindowFullscreen(Handle(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Cannot switch fullscreen ") + (fullscreen ? "on" : "off") + ": " + SDL_GetError());
        return;
    }
    m_fullscreen = fullscreen;
    if (!fullscreen) {
        SDL_SetWindowSize(Handle(), m_windowed.width, m_windowed.height);
        if (m_windowed.position) SDL_SetWindowPosition(Handle(), m_windowed.position->x, m_windowed.position->y);
    }
}

WindowConfig DesktopWindow::CurrentConfig() const {
    WindowConfig config = m_fullscreen ? m_windowed : MeasureWindowed();
    // m_windowed may carry an older flag from Open, so the current state overrides it.
    config.fullscreen = m_fullscreen;
    return config;
}

WindowConfig DesktopWindow::MeasureWindowed() const {
    WindowConfig config;
    SDL_GetWindowSize(Handle(), &config.width, &config.height);
    IVec2 position;
    SDL_GetWindowPosition(Handle(), &position.x, &position.y);
    config.position = position;
    return config;
}

// Takes ownership of both and never gives it back, so neither destructor runs; a null window is
// accepted and simply not hidden.
void DesktopWindow::KeepUntilExit(std::unique_ptr<DesktopWindow> window, std::unique_ptr<RenderDevice> device) {
    if (window) SDL_HideWindow(window->Handle());
    struct Kept {
        std::vector<std::unique_ptr<DesktopWindow>> windows;
        std::vector<std::unique_ptr<RenderDevice>> devices;
    };
    // Never destroyed, and reachable from here until the end.
    static Kept* kept = new Kept();
    kept->windows.push_back(std::move(window));
    kept->devices.push_back(std::move(device));
}

std::vector<RectI> DesktopWindow::DisplayAreas() {
    std::vector<RectI> areas;
    // A negative count, SDL's error result, skips the loop and yields an empty list.
    const int displays = SDL_GetNumVideoDisplays();
    for (int i = 0; i < displays; ++i) {
        SDL_Rect rect;
        if (SDL_GetDisplayUsableBounds(i, &rect) == 0 && rect.w > 0 && rect.h > 0)
            areas.push_back({rect.x, rect.y, rect.w, rect.h});
    }
    return areas;
}

}  // namespace engine
