/*
 * Decodes, edits, generates and encodes images as tightly packed RGBA bytes. Load() tries
 * ReadStoredPng() first and falls back to stb_image, while Decode() goes straight to stb_image;
 * both hand stb's buffer to FromStb(), which copies and frees it. DecodeWithin() checks the size
 * in the header and then calls Decode(). Decoding failures are logged and give an empty Bitmap, so
 * callers test Empty() instead of catching an error.
 */
#include "engine/render/Bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/render/StoredPng.h"

namespace engine {
namespace {

// Clamping comes first so that a value such as 1.2 becomes 255 and does not wrap around in the
// byte. Halves round up: 0.5 gives 127.5 and so 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// stb_image_write's output callback. It may be called several times for one image, so each piece
// is added at the end; `context` is the vector EncodePng() passes in.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill) : m_width(std::max(width, 0)), m_height(std::max(height, 0)) {
    // The cast makes the whole product std::size_t, so a large image does not overflow int.
    m_pixels.resize(static_cast<std::size_t>(m_width) * m_height * 4);
    const std::uint8_t rgba[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t i = 0; i < m_pixels.size(); ++i) m_pixels[i] = rgba[i % 4];
}

Color Bitmap::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Colors::Clear;
    // Rows follow each other without padding: in an image 10 wide, pixel (2, 1) starts at byte (1
    // * 10 + 2) * 4 = 48.
    const std::uint8_t* p = &m_pixels[(static_cast<std::size_t>(y) * m_width + x) * 4];
    // Colours come back in steps of 1/255, so a 0.5 that was set reads as 128/255, about 0.502.
    return Color(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Bitmap::SetPixel(int x, int y, Color color) {
    // Writes outside the image are ignored, so drawing code may run over the edges.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    std::uint8_t* p = &m_pixels[(static_cast<std::size_t>(y) * m_width + x) * 4];
    for (int c = 0; c < 4; ++c) p[c] = ToByte(color[c]);
}

void Bitmap::FlipRows() {
    const std::size_t stride = static_cast<std::size_t>(m_width) * 4;
    // The two rows move towards each other and stop when they meet. With 5 rows, 0 swaps with 4
    // and 1 with 3, and row 2 stays.
    for (int top = 0, bottom = m_height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(m_pixels.begin() + top * stride, m_pixels.begin() + (top + 1) * stride,
                         m_pixels.begin() + bottom * stride);
    }
}

// Takes ownership of `data`, which must come from stb_image with 4 channels requested, as width *
// height * 4 bytes are copied from it. Null means that decoding failed.
Bitmap Bitmap::FromStb(unsigned char* data, int width, int height, const std::string& what) {
    if (!data) {
        Log::Error("Could not decode image " + what + ": " + stbi_failure_reason());
        return {};
    }
    Bitmap image;
    image.m_width = width;
    image.m_height = height;
    image.m_pixels.assign(data, data + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(data);
    return image;
}

Bitmap Bitmap::Load(const std::string& path) {
    const auto bytes = ReadFileBytes(path);
    // stb_image takes the length as an int, so a larger file is turned away before the cast below.
    if (!bytes || bytes->size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Log::Error("Could not read image '" + path + "'");
        return {};
    }
    // No result here is not an error: the same bytes then go to stb_image.
    if (auto stored = ReadStoredPng(bytes->Span())) {
        Bitmap image;
        image.m_width = stored->width;
        image.m_height = stored->height;
        image.m_pixels = std::move(stored->rgba);
        return image;
    }
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb_image deliver RGBA whatever the file holds; `channels` only receives
    // the file's own count.
    unsigned char* data = stbi_load_from_memory(bytes->data.get(), static_cast<int>(bytes->size), &width, &height,
                                                &channels, 4);
    return FromStb(data, width, height, "'" + path + "'");
}

Bitmap Bitmap::Decode(const std::vector<std::uint8_t>& bytes) {
    int width = 0, height = 0, channels = 0;
    unsigned char* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                                                &channels, 4);
    return FromStb(data, width, height, "from " + std::to_string(bytes.size()) + " bytes");
}

Bitmap Bitmap::DecodeWithin(const std::vector<std::uint8_t>& bytes, int maxSide) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Log::Error("Cannot decode an image of " + std::to_string(bytes.size()) + " bytes");
        return {};
    }
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels)) {
        Log::Error("Cannot decode an image of " + std::to_string(bytes.size()) + " bytes: not a PNG or JPEG");
        return {};
    }
    // The limit is per side and inclusive: with `maxSide` 2048, 2048 x 2048 passes and 2049 x 1
    // does not. The decoded pixels therefore take at most maxSide * maxSide * 4 bytes, 16 MiB in
    // this case.
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide) {
        Log::Error("Refused an image of " + std::to_string(width) + " x " + std::to_string(height) +
                   " pixels (at most " + std::to_string(maxSide) + " a side)");
        return {};
    }
    return Decode(bytes);
}

bool Bitmap::WritePng(const std::string& path) const {
    if (Empty()) {
        Log::Error("Cannot write an empty image to '" + path + "'");
        return false;
    }
    // The last argument is the distance between rows in bytes, which is just the row's length as
    // there is no padding.
    if (!stbi_write_png(path.c_str(), m_width, m_height, 4, m_pixels.data(), m_width * 4)) {
        Log::Error("Could not write PNG file '" + path + "'");
        return false;
    }
    return true;
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    std::vector<std::uint8_t> out;
    if (!Empty()) {
        stbi_write_png_to_func(AppendBytes, &out, m_width, m_height, 4, m_pixels.data(), m_width * 4);
    }
    return out;
}

Bitmap Bitmap::RadialFalloff(int size) {
    // A size of 0 or less gives an empty image here and the loops do not run, so the division by
    // `radius` is never reached with 0.
    Bitmap image(size, size, Color(1.0f, 1.0f, 1.0f, 0.0f));
    const float radius = size * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distances are taken from pixel centres, which keeps the disc symmetrical. With size
            // 4 the radius is 2: pixel (1, 1) is 0.5 off on both axes, so d is about 0.35, while
            // corner (0, 0) gives about 1.06, beyond the rim.
            const float d = glm::length(Vec2(x + 0.5f - radius, y + 0.5f - radius)) / radius;
            const float alpha = 1.0f - SmoothStep(0.0f, 1.0f, d);
            image.SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, alpha));
        }
    }
    return image;
}

}  // namespace engine
