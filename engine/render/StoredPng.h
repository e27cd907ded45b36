#pragma once
/// Reads the PNGs the content tools write (tools/spritegen/PngFile): 8-bit RGBA, not interlaced,
/// one IDAT chunk holding a zlib stream of stored (uncompressed) deflate blocks, every row
/// unfiltered. Their pixels are copied straight out of the file's bytes, without the general
/// decoder's buffers and passes; the painted textures of every level are read this way. Any other
/// PNG, or a damaged one, gets nothing here and goes to the general decoder.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct StoredPngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel
};

std::optional<StoredPngImage> ReadStoredPng(std::span<const std::uint8_t> bytes);

}  // namespace engine
