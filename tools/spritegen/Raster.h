#pragma once
// An RGBA image of float channels (straight alpha, rows top first) that shapes are painted
// into, and its PNG file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace spritegen {

struct Rgba {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};

/// "#RRGGBB" or "#RRGGBBAA"; anything else gives opaque magenta, so a typo shows in the sheet.
Rgba Hex(std::string_view text);

class Raster {
public:
    /// A transparent image; negative sizes count as 0.
    Raster(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    /// The pixel at column x, row y; transparent outside the image.
    Rgba At(int x, int y) const;
    /// Paints `color` over the pixel with `coverage` (0 to 1) of it covered; outside is ignored.
    void Blend(int x, int y, Rgba color, float coverage);
    /// Paints `layer` with its top-left pixel at (x, y). With `silhouette` set, the layer's
    /// alpha is used with that colour instead of its own colours (a drop shadow).
    void Composite(const Raster& layer, int x, int y, const Rgba* silhouette = nullptr);
    /// Rows top first, 4 bytes per pixel.
    std::vector<std::uint8_t> ToRgba8() const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Rgba> m_pixels;
};

/// Writes the raster as a PNG file; false with `error` set on failure.
bool WritePng(const Raster& raster, const std::filesystem::path& path, std::string& error);

}  // namespace spritegen
