/*
 * Builds a whole PNG in memory. The pixels pass through Scanlines, which adds the filter bytes,
 * then StoredZlib, which wraps them in uncompressed blocks, and PutChunk frames the result between
 * the header and end chunks. Two checksums are involved: Adler-32 covers the scanlines inside the
 * zlib stream, CRC-32 covers each chunk. Integers are big-endian except the stored block lengths,
 * which are little-endian.
 */
#include "tools/spritegen/PngFile.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace spritegen {
namespace {

// A stored deflate block holds at most this many bytes.
constexpr std::size_t kStoredBlockBytes = 65535;

// Bytewise table CRC, lowest bit first, as PNG requires. The table is built once, on the first
// call; each entry is the remainder of one byte value after eight shifts.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Reducing after each byte keeps both sums below 65521, so each fits its 16-bit half of the
// result. The single byte 1 gives a = 2 and b = 2, thus 0x00020002; empty data gives 1.
std::uint32_t Adler32(const std::vector<std::uint8_t>& data) {
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t byte : data) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

// Highest byte first: 258 becomes 00 00 01 02.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

/// Appends a chunk: its length, type, data and the CRC of type and data.
void PutChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    // The CRC leaves out the length field, so the position just after it is kept.
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, Crc32(out.data() + typeStart, out.size() - typeStart));
}

/// The rows as PNG scanlines: each row after a filter byte of 0 (none).
std::vector<std::uint8_t> Scanlines(int width, int height, const std::vector<std::uint8_t>& rgba) {
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> lines;
    lines.reserve((stride + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        lines.push_back(0);
        // `rgba` must hold at least stride * height bytes, because the rows are taken by iterator
        // offset with no size check.
        const auto row = rgba.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(y));
        lines.insert(lines.end(), row, row + static_cast<std::ptrdiff_t>(stride));
    }
    return lines;
}

/// A zlib stream of stored blocks carrying `data`.
std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> out = {0x78, 0x01};  // deflate, 32 KB window, no preset dictionary
    std::size_t offset = 0;
    // The body runs once even for empty data, since the stream needs a final block. 70000 bytes
    // become a block of 65535 and a last one of 4465.
    do {
        const std::size_t size = std::min(kStoredBlockBytes, data.size() - offset);
        const bool last = offset + size == data.size();
        // Bit 0 marks the last block; the two type bits above it stay 0 for "stored", and the rest
        // pads to a byte boundary.
        out.push_back(last ? 1 : 0);
        const auto length = static_cast<std::uint16_t>(size);
        // The length is followed by its complement, which decoders check: 4465 is 0x1171, written
        // 71 11 8E EE.
        for (const std::uint16_t value : {length, static_cast<std::uint16_t>(~length)}) {
            out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
            out.push_back(static_cast<std::uint8_t>(value >> 8));
        }
        out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(offset),
                   data.begin() + static_cast<std::ptrdiff_t>(offset + size));
        offset += size;
    } while (offset < data.size());
    // Taken over the uncompressed bytes, without the block headers.
    PutU32(out, Adler32(data));
    return out;
}

}  // namespace

std::vector<std::uint8_t> EncodeStoredPng(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(width));
    PutU32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(Scanlines(width, height, rgba)));
    PutChunk(png, "IEND", {});
    return png;
}

}  // namespace spritegen
