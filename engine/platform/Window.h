#pragma once
/// A desktop window with an OpenGL 3.3 core context, over SDL2. Hidden windows serve tests and
/// screenshots; with no display SDL's offscreen driver still gives a working context.
#include <memory>
#include <string>

#include "engine/render/RenderTypes.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Tromble";
    int width = 1280;  ///< in screen coordinates (pixels unless the display scales)
    int height = 720;
    bool resizable = true;
    bool hidden = false;
    bool fullscreen = false;  ///< desktop-sized borderless
    bool vsync = true;        ///< where the driver allows it
};

class Window {
public:
    /// Opens the window and makes its GL context current. Returns null and logs why (also
    /// into `error` when given) when SDL video or a GL 3.3 core context is not available.
    static std::unique_ptr<Window> Create(const WindowOptions& options, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Size of the drawable area in pixels (what the renderer draws into).
    IVec2 DrawableSize() const;
    /// Shows what was drawn (swaps buffers).
    void Present();
    /// Makes this window's GL context current on the calling thread.
    void MakeCurrent();
    bool VsyncEnabled() const { return m_vsync; }
    /// For the SDL input source (window id, mouse capture).
    SDL_Window* Handle() const { return m_window; }

private:
    Window() = default;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_vsync = false;
};

}  // namespace engine
