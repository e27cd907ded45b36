#pragma once
/// Sizes of a desktop window as input and rendering need them.
#include "engine/render/RenderTypes.h"

struct SDL_Window;

namespace engine {

struct WindowMetrics {
    /// The area drawn into, in pixels (what Input reports as the screen).
    IVec2 drawable{0};
    /// The window's size in screen coordinates (what SDL's mouse positions are given in);
    /// equal to `drawable` unless the display scales.
    IVec2 window{0};
    /// Dots per inch of the window's display; 96 when the system does not tell.
    float dpi = 96.0f;

    /// Measures `window` now.
    static WindowMetrics Of(SDL_Window* window);
    /// Pixels per screen coordinate along x and y (1 when a size is unknown).
    Vec2 PixelScale() const;
};

}  // namespace engine
