// Frame cost of a busy scene: 500 lit meshes (some blended) under one camera, plus 50 UI
// elements (rects and texts), on the OpenGL device (SDL offscreen driver) and on the null one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <glm/ext/matrix_transform.hpp>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Font.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/render/NullRenderDevice.h"

namespace {

using namespace engine;

constexpr IVec2 kSize{1280, 720};

// The font is loaded on the first call and kept for the whole run, so later frames read no file. A
// null result is kept as well: the load is not tried again and the texts are left out of each
// frame.
std::shared_ptr<Font> BenchFont() {
    static std::shared_ptr<Font> font = Font::Load("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    return font;
}

// Both benchmarks call this, so the two devices get the same work. Building the items and strings
// is part of the measured time, as nothing is kept from one frame to the next but the font.
void DescribeFrame(RenderDevice& device) {
    static const PrimitiveType kShapes[] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule,
                                            PrimitiveType::Cylinder};
    device.BeginFrame(kSize, Colors::Black);
    CameraView camera;
    camera.position = {0, 12, -30};
    camera.rotation = Euler(20.0f, 0.0f, 0.0f);
    CameraPass& pass = device.AddCamera(camera);
    for (int i = 0; i < 500; ++i) {
        DrawItem item;
        item.mesh = device.PrimitiveMesh(kShapes[i % 4]);
        // A grid of 25 columns and 20 rows, 2 units apart: x runs from -24 to 24 and z from 0 to
        // 38. Item 499 has column 24 and row 19, so it stands at (24, 0, 38).
        item.world = glm::translate(Mat4(1.0f), Vec3(float(i % 25) * 2.0f - 24.0f, 0.0f, float(i / 25) * 2.0f));
        // Every tenth item has alpha 0.5, which makes 50 of the 500. Their indices are even, so
        // with four shapes in turn they are cubes (0, 20) or capsules (10, 30).
        item.material.color = Color(float(i % 7) / 7.0f, 0.6f, float(i % 3) / 3.0f, i % 10 == 0 ? 0.5f : 1.0f);
        pass.items.push_back(item);
    }
    for (int i = 0; i < 50; ++i) {
        // Ten columns and five rows with gaps of 10 pixels. The last cell starts at (1080, 240)
        // and ends at (1190, 290), inside the 1280 x 720 frame.
        const RectF rect{float(i % 10) * 120.0f, float(i / 10) * 60.0f, 110.0f, 50.0f};
        if (i % 2 == 0) {
            OverlayQuad quad;
            quad.rect = rect;
            quad.color = Color(0.2f, 0.3f, 0.8f, 0.8f);
            device.AddOverlay(quad);
        } else if (BenchFont()) {
            OverlayText text;
            text.font = BenchFont().get();
            // Only odd indices get here: 1, 5, 9 and so on take the fixed string, while 3, 7, 11
            // give "Level 3", "Level 7", "Level 11".
            text.text = i % 4 == 1 ? "提示: 哦 不!" : "Level " + std::to_string(i);
            text.rect = rect;
            text.style.size = 20;
            text.style.horizontal = HorizontalAlign::Center;
            text.style.vertical = VerticalAlign::Middle;
            device.AddOverlay(text);
        }
    }
    device.EndFrame();
}

void BM_NullDeviceFrame(benchmark::State& state) {
    NullRenderDevice device;
    for (auto _ : state) DescribeFrame(device);
    // The counters hold the last frame's figures, which stand for the run because each frame is
    // described alike.
    state.counters["meshes"] = double(device.LastStats().meshes);
    state.counters["glyphs"] = double(device.LastStats().overlayGlyphs);
}
BENCHMARK(BM_NullDeviceFrame)->Unit(benchmark::kMicrosecond);

void BM_GlDeviceFrame(benchmark::State& state) {
    // Has to come before the window is created. The final 0 keeps a driver already set in the
    // environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Log::SetMinimumLevel(LogLevel::Warning);
    WindowOptions options;
    options.width = kSize.x;
    options.height = kSize.y;
    options.hidden = true;
    options.vsync = false;
    std::string error;
    // The device is declared after the window, so it is destroyed first, while the window still
    // exists. If either creation fails, `device` is null and the benchmark is skipped with the
    // message left in `error`.
    auto window = Window::Create(options, &error);
    auto device = window ? GlRenderDevice::Create(&error) : nullptr;
    if (!device) {
        state.SkipWithError(("no OpenGL context: " + error).c_str());
        return;
    }
    for (auto _ : state) {
        DescribeFrame(*device);
        // Reading one pixel waits for the GPU to finish the frame, so the time is the frame's.
        benchmark::DoNotOptimize(device->ReadPixels({0, 0, 1, 1}));
    }
    state.counters["drawCalls"] = double(device->LastStats().drawCalls);
}
BENCHMARK(BM_GlDeviceFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
