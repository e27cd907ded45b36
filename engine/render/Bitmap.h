#pragma once
/// RGBA8 pixel buffers on the CPU: decoded image files, screen captures, generated textures.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace engine {

/// Width x height pixels, 4 bytes each (R, G, B, A), rows stored top row first.
class Bitmap {
public:
    Bitmap() = default;
    /// An image of the given size filled with `fill`. Negative sizes count as 0.
    Bitmap(int width, int height, Color fill = Colors::Clear);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Empty() const { return m_width == 0 || m_height == 0; }
    std::vector<std::uint8_t>& Pixels() { return m_pixels; }
    const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }

    /// The pixel at column `x`, row `y` (row 0 at the top) as a colour 0 to 1; (0,0,0,0) outside.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// Reverses the row order (GL reads rows bottom-up).
    void FlipRows();

    /// Decodes a PNG or JPEG file. Logs an error naming the path and returns an empty image on
    /// failure.
    static Bitmap Load(const std::string& path);
    /// Decodes PNG or JPEG bytes held in memory (a downloaded image, for instance).
    static Bitmap Decode(const std::vector<std::uint8_t>& bytes);
    /// Decodes outside bytes defensively: the header is read first and an image wider or taller
    /// than `maxSide` pixels is refused before any pixel is decoded. Empty image (and an error
    /// line) on failure.
    static Bitmap DecodeWithin(const std::vector<std::uint8_t>& bytes, int maxSide);
    /// Writes the image as a PNG file; logs an error and returns false on failure.
    bool WritePng(const std::string& path) const;
    /// The image as PNG bytes (empty on failure).
    std::vector<std::uint8_t> EncodePng() const;

    /// A white disc fading from opaque at the centre to transparent at the rim, `size` pixels
    /// wide: the texture of blob shadows (tinted dark by their material).
    static Bitmap RadialFalloff(int size);

private:
    static Bitmap FromStb(unsigned char* data, int width, int height, const std::string& what);

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
};

}  // namespace engine
