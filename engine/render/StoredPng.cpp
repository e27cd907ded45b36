#include "engine/render/StoredPng.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int kMaxSide = 16384;

std::uint32_t BigEndian32(const std::uint8_t* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           bytes[3];
}

/// The chunks of a PNG after its signature, in order.
class ChunkWalk {
public:
    explicit ChunkWalk(std::span<const std::uint8_t> bytes) : m_bytes(bytes), m_at(kSignature.size()) {}

    /// The next chunk's type and data; false at the end or at a chunk that runs past the file.
    bool Next(std::string_view& type, std::span<const std::uint8_t>& data) {
        if (m_bytes.size() - m_at < 12) return false;
        const std::uint32_t length = BigEndian32(&m_bytes[m_at]);
        if (length > m_bytes.size() - m_at - 12) return false;
        type = std::string_view(reinterpret_cast<const char*>(&m_bytes[m_at + 4]), 4);
        data = m_bytes.subspan(m_at + 8, length);
        m_at += 12 + length;  // length, type, data, CRC
        return true;
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at;
};

bool ReadHeader(std::span<const std::uint8_t> data, StoredPngImage& image) {
    if (data.size() != 13) return false;
    const std::uint32_t width = BigEndian32(&data[0]);
    const std::uint32_t height = BigEndian32(&data[4]);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return false;
    // 8 bits a channel, RGBA, deflate, the standard filters, no interlace.
    if (data[8] != 8 || data[9] != 6 || data[10] != 0 || data[11] != 0 || data[12] != 0) return false;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    return true;
}

/// Unpacks a zlib stream of stored blocks carrying unfiltered rows into `image.rgba`.
bool ReadStoredRows(std::span<const std::uint8_t> zlib, StoredPngImage& image) {
    // Deflate with no preset dictionary; the header's check bits make it a multiple of 31.
    if (zlib.size() < 2 || (zlib[0] & 0x0F) != 8 || (zlib[1] & 0x20) != 0 || ((zlib[0] << 8) | zlib[1]) % 31 != 0)
        return false;
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    const std::size_t lineBytes = stride + 1;  // the filter byte, then the row
    const std::size_t total = lineBytes * static_cast<std::size_t>(image.height);
    image.rgba.resize(stride * static_cast<std::size_t>(image.height));
    std::size_t at = 2;
    std::size_t produced = 0;  // bytes of the scanlines seen so far
    bool last = false;
    while (!last) {
        // A stored block: a header byte (final flag, type 00, padding), LEN, NLEN, LEN bytes.
        if (zlib.size() - at < 5 || (zlib[at] & 0x06) != 0) return false;
        last = (zlib[at] & 0x01) != 0;
        const std::uint32_t length = zlib[at + 1] | (zlib[at + 2] << 8);
        const std::uint32_t inverse = zlib[at + 3] | (zlib[at + 4] << 8);
        if ((length ^ 0xFFFFu) != inverse) return false;
        at += 5;
        if (length > zlib.size() - at || length > total - produced) return false;
        for (std::size_t i = 0; i < length;) {
            const std::size_t line = (produced + i) / lineBytes;
            const std::size_t column = (produced + i) % lineBytes;
            if (column == 0) {
                if (zlib[at + i] != 0) return false;  // a filtered row
                ++i;
                continue;
            }
            const std::size_t count = std::min<std::size_t>(length - i, lineBytes - column);
            std::memcpy(&image.rgba[line * stride + column - 1], &zlib[at + i], count);
            i += count;
        }
        produced += length;
        at += length;
    }
    return produced == total;
}

}  // namespace

std::optional<StoredPngImage> ReadStoredPng(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()))
        return std::nullopt;
    ChunkWalk chunks(bytes);
    std::string_view type;
    std::span<const std::uint8_t> data;
    StoredPngImage image;
    if (!chunks.Next(type, data) || type != "IHDR" || !ReadHeader(data, image)) return std::nullopt;
    bool seenData = false;
    while (chunks.Next(type, data)) {
        if (type == "IEND") return seenData ? std::optional(std::move(image)) : std::nullopt;
        if (type != "IDAT") {
            // Ancillary chunks (a lower-case first letter: text, gamma, time) are passed over,
            // as the general decoder does; any other critical chunk is left to it.
            if (type[0] >= 'A' && type[0] <= 'Z') return std::nullopt;
            continue;
        }
        if (seenData || !ReadStoredRows(data, image)) return std::nullopt;
        seenData = true;
    }
    return std::nullopt;
}

}  // namespace engine
