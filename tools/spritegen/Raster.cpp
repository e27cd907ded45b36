/*
 * Holds the float image that shapes and layers are blended into and turns it into a PNG file.
 * Blend is where pixels change: Composite feeds it one layer pixel at a time, and coordinates
 * outside the image are dropped there, so callers may paint past the edges. WritePng converts the
 * channels to bytes, has them encoded in memory and then writes the file in one go.
 */
#include "tools/spritegen/Raster.h"

#include <algorithm>
#include <fstream>

#include "tools/spritegen/PngFile.h"

namespace spritegen {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Expects two checked hex digits at `at`; Hex validates the whole text first, so the -1 of
// HexDigit does not reach this sum.
float Channel(std::string_view text, std::size_t at) {
    return float(HexDigit(text[at]) * 16 + HexDigit(text[at + 1])) / 255.0f;
}

}  // namespace

Rgba Hex(std::string_view text) {
    const bool wellFormed = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                            std::all_of(text.begin() + 1, text.end(), [](char c) { return HexDigit(c) >= 0; });
    if (!wellFormed) return {1.0f, 0.0f, 1.0f, 1.0f};
    // "#80FF00" gives 128/255 = 0.502, 1 and 0, with alpha 1 because the text has only seven
    // characters.
    return {Channel(text, 1), Channel(text, 3), Channel(text, 5), text.size() == 9 ? Channel(text, 7) : 1.0f};
}

// The pixel count uses the clamped members, not the arguments, which relies on m_width and
// m_height being declared before m_pixels.
Raster::Raster(int width, int height)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height)) {}

Rgba Raster::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {};
    return m_pixels[static_cast<std::size_t>(y) * m_width + x];
}

void Raster::Blend(int x, int y, Rgba color, float coverage) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    const float source = std::clamp(color.a * coverage, 0.0f, 1.0f);
    // Leaving here also keeps `alpha` above 0, so the division in `mix` is defined even over a
    // transparent pixel.
    if (source <= 0.0f) return;
    Rgba& pixel = m_pixels[static_cast<std::size_t>(y) * m_width + x];
    // Source-over with straight alpha.
    const float below = pixel.a * (1.0f - source);
    const float alpha = source + below;
    // Colours are weighted by alpha and divided back to straight alpha. White at 0.5 over black of
    // alpha 0.3 has below = 0.15 and alpha = 0.65, so red becomes 0.5 / 0.65 = 0.77.
    auto mix = [&](float top, float bottom) { return (top * source + bottom * below) / alpha; };
    pixel = {mix(color.r, pixel.r), mix(color.g, pixel.g), mix(color.b, pixel.b), alpha};
}

void Raster::Composite(const Raster& layer, int x, int y, const Rgba* silhouette) {
    for (int row = 0; row < layer.Height(); ++row) {
        for (int column = 0; column < layer.Width(); ++column) {
            const Rgba pixel = layer.At(column, row);
            if (pixel.a <= 0.0f) continue;
            // The layer's alpha goes in as coverage, so the colour itself carries alpha 1 and is
            // not weakened twice. A silhouette keeps its own alpha, which multiplies with the
            // layer's.
            if (silhouette) Blend(x + column, y + row, *silhouette, pixel.a);
            else Blend(x + column, y + row, {pixel.r, pixel.g, pixel.b, 1.0f}, pixel.a);
        }
    }
}

std::vector<std::uint8_t> Raster::ToRgba8() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(m_pixels.size() * 4);
    // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128, and 1 stays 255.
    auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (const Rgba& pixel : m_pixels) {
        bytes.push_back(byte(pixel.r));
        bytes.push_back(byte(pixel.g));
        bytes.push_back(byte(pixel.b));
        bytes.push_back(byte(pixel.a));
    }
    return bytes;
}

bool WritePng(const Raster& raster, const std::filesystem::path& path, std::string& error) {
    if (raster.Width() == 0 || raster.Height() == 0) {
        error = "the image is empty";
        return false;
    }
    // A directory that could not be made shows up as a failed open below, so its own error is not
    // reported.
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    const std::vector<std::uint8_t> png = EncodeStoredPng(raster.Width(), raster.Height(), raster.ToRgba8());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A failed open or write leaves the stream in an error state, so this one test after flushing
    // covers all three steps.
    if (!out.flush()) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace spritegen
