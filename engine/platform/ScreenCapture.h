#pragma once
/// Reading back what the game showed: a rectangle of the last finished frame as pixels or as a
/// texture, and screenshots as PNG files.
///
/// Rectangles are Input's screen pixels (origin bottom left, y up), as game code measures the
/// screen; they are clamped to the frame. Returned images have their top row first. The last
/// finished frame is the one the render step of the current frame drew, so a capture taken
/// at the end of a frame holds that frame. Headless runs draw nothing: captures come back
/// empty with an error line.
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class RenderDevice;

class ScreenCapture {
public:
    /// Captures from `device`; null captures nothing.
    explicit ScreenCapture(RenderDevice* device) : m_device(device) {}
    /// Captures from the current World's render device.
    static ScreenCapture Current();

    /// Pixels of the last finished frame inside `rect`. Empty when nothing was drawn.
    Bitmap ReadPixels(const RectI& rect) const;
    /// The whole last finished frame.
    Bitmap ReadScreen() const;
    /// ReadPixels made into a new texture of the device (TextureId::None when nothing was
    /// drawn). The caller owns it (RenderDevice::DestroyTexture).
    TextureId ReadPixelsToTexture(const RectI& rect) const;
    /// Writes the whole last finished frame as a PNG file. False (logged) when nothing was
    /// drawn or the file cannot be written.
    bool WritePng(const std::string& path) const;
    /// Writes "Screenshot.png" in Application::PersistentDataPath(); its path, or empty on
    /// failure.
    std::string SaveScreenshot() const;

private:
    /// The frame's size in pixels, or (0, 0) with an error line when nothing was drawn.
    IVec2 FrameSize() const;

    RenderDevice* m_device;
};

}  // namespace engine
