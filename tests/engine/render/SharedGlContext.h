#pragma once
// One hidden 160 x 120 window and GL device for the whole test program, under SDL's offscreen
// driver, shared by every GL test (a second context would leave the first one's objects
// unusable). They live until the process ends: Mesa's EGL driver leaks a little when a
// context is destroyed, which the leak checker of sanitizer builds would report.
#include <cstdlib>
#include <string>

#include "engine/platform/Window.h"
#include "engine/render/GlRenderDevice.h"

namespace engine {

struct SharedGlContext {
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    Window* window = nullptr;
    GlRenderDevice* device = nullptr;
    std::string error;  // why there is no device

    static SharedGlContext& Get() {
        static SharedGlContext context = [] {
            SharedGlContext made;
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            WindowOptions options;
            options.width = kWidth;
            options.height = kHeight;
            options.hidden = true;
            made.window = Window::Create(options, &made.error).release();
            if (made.window) made.device = GlRenderDevice::Create(&made.error).release();
            return made;
        }();
        return context;
    }
};

}  // namespace engine
