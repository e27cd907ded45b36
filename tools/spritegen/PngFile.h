#pragma once
/// PNG files as the build's image tools write them: 8-bit RGBA, rows unfiltered and the zlib
/// stream in stored (uncompressed) blocks. The files are larger than compressed ones, but the
/// game decodes them at memory speed when a scene loads, where inflating costs milliseconds.
#include <cstdint>
#include <vector>

namespace spritegen {

/// The PNG file of an image of `width` by `height` pixels, `rgba` holding its rows top first,
/// 4 bytes per pixel.
std::vector<std::uint8_t> EncodeStoredPng(int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace spritegen
