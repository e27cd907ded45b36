#include "engine/audio/OggReader.h"

#include <stb/stb_vorbis.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace engine {
namespace {

/// Memory the decoder may use for its tables and work (a normal stream needs a few hundred KB).
constexpr std::size_t kDecoderWorkspaceBytes = 8u << 20;
/// The longest stream read: 2^25 samples, about six minutes of 48 kHz stereo.
constexpr std::size_t kMaxSamples = std::size_t{1} << 25;

/// The bytes of the first `count` packets of the stream, put together from its pages; fewer when
/// the stream ends first.
std::vector<std::vector<std::uint8_t>> FirstPackets(std::span<const std::uint8_t> bytes, std::size_t count) {
    std::vector<std::vector<std::uint8_t>> packets(1);
    std::size_t page = 0;
    while (packets.size() <= count && page + 27 <= bytes.size() && std::memcmp(&bytes[page], "OggS", 4) == 0) {
        const std::size_t segments = bytes[page + 26];
        std::size_t body = page + 27 + segments;
        if (body > bytes.size()) break;
        for (std::size_t i = 0; i < segments && packets.size() <= count; ++i) {
            const std::size_t length = bytes[page + 27 + i];
            if (body + length > bytes.size()) return {};
            packets.back().insert(packets.back().end(), bytes.begin() + body, bytes.begin() + body + length);
            body += length;
            if (length < 255) packets.emplace_back();
        }
        page = body;
    }
    packets.pop_back();  // the packet still being put together
    return packets;
}

/// Whether the comment packet's lengths fit inside it. The decoder trusts them: a negative or
/// oversized length makes it write outside what it allocated.
bool CommentHeaderFits(const std::vector<std::uint8_t>& packet) {
    std::size_t at = 7;  // packet type and "vorbis"
    const auto readLength = [&](std::uint32_t& value) {
        if (at + 4 > packet.size()) return false;
        value = static_cast<std::uint32_t>(packet[at]) | static_cast<std::uint32_t>(packet[at + 1]) << 8 |
                static_cast<std::uint32_t>(packet[at + 2]) << 16 | static_cast<std::uint32_t>(packet[at + 3]) << 24;
        at += 4;
        return true;
    };
    const auto skipText = [&] {
        std::uint32_t length = 0;
        if (!readLength(length) || length > packet.size() - at) return false;
        at += length;
        return true;
    };
    std::uint32_t comments = 0;
    if (!skipText() || !readLength(comments) || comments > (packet.size() - at) / 4) return false;
    for (std::uint32_t i = 0; i < comments; ++i)
        if (!skipText()) return false;
    return true;
}

}  // namespace

bool LooksLikeOgg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

std::optional<PcmSamples> ReadOggVorbis(std::span<const std::uint8_t> bytes, std::string& error) {
    if (!LooksLikeOgg(bytes)) {
        error = "not an Ogg file";
        return std::nullopt;
    }
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "file too large";
        return std::nullopt;
    }
    const std::vector<std::vector<std::uint8_t>> headers = FirstPackets(bytes, 2);
    if (headers.size() < 2 || !CommentHeaderFits(headers[1])) {
        error = "not a readable Ogg Vorbis stream";
        return std::nullopt;
    }
    // The decoder works inside a fixed buffer and the decoded length is capped, so a hostile
    // file cannot make it allocate without bound.
    std::vector<char> workspace(kDecoderWorkspaceBytes);
    const stb_vorbis_alloc alloc{workspace.data(), static_cast<int>(workspace.size())};
    int openError = 0;
    stb_vorbis* decoder = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &openError, &alloc);
    if (decoder == nullptr) {
        error = "not a readable Ogg Vorbis stream";
        return std::nullopt;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(decoder);
    if (info.channels != 1 && info.channels != 2) {
        stb_vorbis_close(decoder);
        error = "unsupported channel count " + std::to_string(info.channels);
        return std::nullopt;
    }
    PcmSamples pcm;
    pcm.sampleRate = static_cast<int>(info.sample_rate);
    pcm.channels = info.channels;
    std::vector<short> chunk(4096 * static_cast<std::size_t>(info.channels));
    bool tooLong = false;
    for (;;) {
        const int frames = stb_vorbis_get_frame_short_interleaved(decoder, info.channels, chunk.data(),
                                                                  static_cast<int>(chunk.size()));
        if (frames <= 0) break;
        const std::size_t count = static_cast<std::size_t>(frames) * info.channels;
        if (pcm.samples.size() + count > kMaxSamples) {
            tooLong = true;
            break;
        }
        pcm.samples.insert(pcm.samples.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(count));
    }
    stb_vorbis_close(decoder);
    if (tooLong) {
        error = "longer than the longest clip the game plays";
        return std::nullopt;
    }
    if (pcm.samples.empty() || pcm.sampleRate <= 0) {
        error = "not a readable Ogg Vorbis stream";
        return std::nullopt;
    }
    return pcm;
}

}  // namespace engine
