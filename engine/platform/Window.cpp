/*
 * Opens an SDL window with its OpenGL context and takes both down again. Create() goes in a fixed
 * order: SDL video, GL attributes, window, context, swap interval. When a step fails, Fail()
 * reports it and the half-built Window's destructor releases whatever was already made.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

// SDL's error text is copied first, before the caller's cleanup makes further SDL calls that could
// replace it.
std::unique_ptr<Window> Fail(const std::string& what, std::string* error) {
    const std::string message = what + ": " + SDL_GetError();
    Log::Error(message);
    if (error) *error = message;
    return nullptr;
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail("Could not start SDL video", error);
    // Built only once SDL video has started: the destructor quits the subsystem unconditionally,
    // and SDL counts starts and quits, so each Window must stand for one successful start.
    std::unique_ptr<Window> window(new Window());
    // The GL attributes must be set before SDL_CreateWindow, which chooses the window's pixel
    // format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window->m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        std::max(options.width, 1), std::max(options.height, 1), flags);
    if (!window->m_window) return Fail("Could not open a window", error);
    window->m_context = SDL_GL_CreateContext(window->m_window);
    if (!window->m_context) return Fail("Could not create an OpenGL 3.3 core context", error);
    // Adaptive vsync first, then plain; some drivers (the offscreen one) refuse both.
    window->m_vsync = options.vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    // An interval of 0 swaps without waiting for the display.
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    Log::Info(std::string("Window opened with the ") + SDL_GetCurrentVideoDriver() + " video driver");
    return window;
}

Window::~Window() {
    // The context goes before the window it was made for. Either is null when Create() stopped
    // early.
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

IVec2 Window::DrawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return {width, height};
}

void Window::Present() { SDL_GL_SwapWindow(m_window); }

void Window::MakeCurrent() { SDL_GL_MakeCurrent(m_window, m_context); }

}  // namespace engine
