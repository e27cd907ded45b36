/*
 * Reads WAV files in two stages. ReadWavLayout walks the chunk headers and yields a checked
 * layout; DecodeWavSamples then turns the bytes that layout points at into 16-bit samples, and
 * ReadWav runs both on a file held whole in memory. The decoder relies on the first stage, so the
 * layout given to it must have passed those checks. Offsets come from sizes stored in the file,
 * and each size is compared with the bytes left before it is used.
 */
#include "engine/audio/WavReader.h"

#include <bit>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

// Little-endian; the caller must make sure that both bytes exist. The bytes 44 AC (hex) give
// 44100.
std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(ReadU16(bytes, offset)) |
           (static_cast<std::uint32_t>(ReadU16(bytes, offset + 2)) << 16);
}

bool HasTag(std::span<const std::uint8_t> bytes, std::size_t offset, const char* tag) {
    return offset + 4 <= bytes.size() && std::memcmp(bytes.data() + offset, tag, 4) == 0;
}

bool ParseFormat(std::span<const std::uint8_t> chunk, WavLayout& format, std::string& error) {
    // The last field read below ends at byte 16.
    if (chunk.size() < 16) {
        error = "'fmt ' chunk is too short";
        return false;
    }
    format.format = ReadU16(chunk, 0);
    format.channels = ReadU16(chunk, 2);
    format.sampleRate = ReadU32(chunk, 4);
    format.bitsPerSample = ReadU16(chunk, 14);
    // The extensible header names the real format in the first two bytes of its sub-format GUID.
    if (format.format == FormatExtensible && chunk.size() >= 26) format.format = ReadU16(chunk, 24);
    return true;
}

bool CheckFormat(const WavLayout& format, std::string& error) {
    if (format.format != FormatPcm) {
        error = "unsupported encoding " + std::to_string(format.format) + " (only PCM is read)";
    } else if (format.channels != 1 && format.channels != 2) {
        error = "unsupported channel count " + std::to_string(format.channels);
    } else if (format.bitsPerSample != 8 && format.bitsPerSample != 16) {
        error = "unsupported sample size (" + std::to_string(format.bitsPerSample) + " bits)";
    } else if (format.sampleRate == 0 || format.sampleRate > 384000) {
        error = "implausible sample rate " + std::to_string(format.sampleRate);
    } else {
        return true;
    }
    return false;
}

}  // namespace

std::vector<std::int16_t> DecodeWavSamples(std::span<const std::uint8_t> data, const WavLayout& format) {
    const std::size_t bytesPerSample = format.bitsPerSample / 8;
    const std::size_t frameBytes = bytesPerSample * format.channels;
    // Only whole frames count: 10 bytes of 16-bit stereo hold two 4-byte frames, so 4 samples, and
    // the last 2 bytes are dropped. A zero channel count would divide by zero here, which
    // CheckFormat rules out.
    const std::size_t count = (data.size() / frameBytes) * format.channels;
    std::vector<std::int16_t> samples(count);
    if (bytesPerSample == 2 && std::endian::native == std::endian::little) {
        if (count > 0) std::memcpy(samples.data(), data.data(), count * 2);  // the file's own layout
        return samples;
    }
    for (std::size_t i = 0; i < count; ++i) {
        // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        samples[i] = bytesPerSample == 1 ? static_cast<std::int16_t>((data[i] - 128) * 256)
                                         : static_cast<std::int16_t>(ReadU16(data, i * 2));
    }
    return samples;
}

bool LooksLikeWav(std::span<const std::uint8_t> bytes) { return HasTag(bytes, 0, "RIFF") && HasTag(bytes, 8, "WAVE"); }

std::optional<WavLayout> ReadWavLayout(std::span<const std::uint8_t> head, std::size_t fileSize, std::string& error) {
    if (!LooksLikeWav(head)) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    WavLayout layout;
    bool haveFormat = false;
    bool haveData = false;
    bool headEnded = false;  // chunks lie beyond the bytes read
    // Chunks follow the 12-byte header; each is padded to an even size.
    for (std::size_t offset = 12; offset + 8 <= fileSize;) {
        if (offset + 8 > head.size()) {
            headEnded = true;
            break;
        }
        const std::uint32_t size = ReadU32(head, offset + 4);
        const std::size_t payload = offset + 8;
        // The subtraction cannot wrap, since the loop condition keeps payload within fileSize. The
        // limit is the file and not head, because the samples may lie beyond head.
        if (size > fileSize - payload) {
            error = "chunk '" + std::string(reinterpret_cast<const char*>(head.data() + offset), 4) +
                    "' is truncated (" + std::to_string(fileSize - payload) + " of " + std::to_string(size) + " bytes)";
            return std::nullopt;
        }
        if (HasTag(head, offset, "fmt ")) {
            if (size > head.size() - payload) {
                error = "the 'fmt ' chunk runs past the bytes read";
                return std::nullopt;
            }
            if (!ParseFormat(head.subspan(payload, size), layout, error)) return std::nullopt;
            haveFormat = true;
        } else if (HasTag(head, offset, "data")) {
            layout.dataOffset = payload;
            layout.dataBytes = size;
            haveData = true;
        }
        // A 5-byte payload is followed by one pad byte, so the next chunk starts 6 bytes on. The
        // walk continues after both chunks are found, so a repeated chunk replaces the earlier
        // one.
        offset = payload + size + (size & 1u);
    }
    if ((!haveFormat || !haveData) && headEnded) error = "the chunks before the samples run past the bytes read";
    else if (!haveFormat) error = "no 'fmt ' chunk";
    else if (!haveData) error = "no 'data' chunk";
    // CheckFormat runs only when both chunks were found, so it cannot overwrite the reason set
    // above.
    if (!haveFormat || !haveData || !CheckFormat(layout, error)) return std::nullopt;
    // Also catches data shorter than one frame, such as 3 bytes of 16-bit stereo.
    if (layout.FrameCount() == 0) {
        error = "no samples in the 'data' chunk";
        return std::nullopt;
    }
    return layout;
}

std::optional<PcmSamples> ReadWav(std::span<const std::uint8_t> bytes, std::string& error) {
    const std::optional<WavLayout> layout = ReadWavLayout(bytes, bytes.size(), error);
    if (!layout) return std::nullopt;
    PcmSamples pcm;
    pcm.sampleRate = static_cast<int>(layout->sampleRate);
    pcm.channels = layout->channels;
    // In range because the layout was checked against the size of these same bytes.
    pcm.samples = DecodeWavSamples(bytes.subspan(layout->dataOffset, layout->dataBytes), *layout);
    return pcm;
}

}  // namespace engine
