/*
 * Measures a window through SDL and derives from its two sizes the factor that turns mouse
 * coordinates into pixels.
 */
#include "engine/platform/WindowMetrics.h"

#include <SDL.h>

namespace engine {

WindowMetrics WindowMetrics::Of(SDL_Window* window) {
    WindowMetrics metrics;
    SDL_GL_GetDrawableSize(window, &metrics.drawable.x, &metrics.drawable.y);
    SDL_GetWindowSize(window, &metrics.window.x, &metrics.window.y);
    float dpi = 0.0f;
    // The offscreen and dummy drivers know no physical size and fail here.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) == 0 && dpi > 0.0f)
        metrics.dpi = dpi;
    return metrics;
}

Vec2 WindowMetrics::PixelScale() const {
    // Avoids dividing by zero for an unmeasured window. Otherwise a drawable of 2560 x 1440 in a
    // 1280 x 720 window gives (2, 2).
    if (window.x <= 0 || window.y <= 0 || drawable.x <= 0 || drawable.y <= 0) return Vec2(1.0f);
    return Vec2(float(drawable.x) / float(window.x), float(drawable.y) / float(window.y));
}

}  // namespace engine
