/*
 * Reads the last finished frame back from a render device and hands it on as a bitmap, a texture
 * or a PNG file. Reads first go through FrameSize, whose zero size stands for a missing device or
 * no drawn frame, so that failure travels onward as an empty bitmap, TextureId::None, false or an
 * empty path.
 */
#include "engine/platform/ScreenCapture.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

namespace engine {

ScreenCapture ScreenCapture::Current() {
    RenderSystem* system = RenderSystem::FindCurrent();
    return ScreenCapture(system ? system->Device() : nullptr);
}

IVec2 ScreenCapture::FrameSize() const {
    if (!m_device || m_device->FramesDrawn() == 0) {
        Log::Error("Screen capture: no frame has been drawn (no render device)");
        return IVec2(0);
    }
    return m_device->LastFrame().size;
}

// In a frame 720 high, a rectangle at y 10 with height 100 starts at device row 720 - 110 = 610.
Bitmap ScreenCapture::ReadPixels(const RectI& rect) const {
    const IVec2 size = FrameSize();
    if (size.x <= 0 || size.y <= 0) return {};
    // Bottom-left rows to the device's top-left ones; the device clamps to the frame.
    return m_device->ReadPixels({rect.x, size.y - (rect.y + rect.height), rect.width, rect.height});
}

Bitmap ScreenCapture::ReadScreen() const {
    const IVec2 size = FrameSize();
    if (size.x <= 0 || size.y <= 0) return {};
    return m_device->ReadPixels({0, 0, size.x, size.y});
}

TextureId ScreenCapture::ReadPixelsToTexture(const RectI& rect) const {
    const Bitmap pixels = ReadPixels(rect);
    // A null device yields an empty bitmap, so this test also guards the call on m_device.
    return pixels.Empty() ? TextureId::None : m_device->CreateTexture(pixels);
}

bool ScreenCapture::WritePng(const std::string& path) const {
    const Bitmap screen = ReadScreen();
    return !screen.Empty() && screen.WritePng(path);
}

std::string ScreenCapture::SaveScreenshot() const {
    const std::string path = (std::filesystem::path(Application::PersistentDataPath()) / "Screenshot.png").string();
    return WritePng(path) ? path : std::string();
}

}  // namespace engine
