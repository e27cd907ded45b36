#pragma once
/// Reader for RIFF/WAVE files holding uncompressed PCM: 8-bit (unsigned) or 16-bit (signed),
/// mono or stereo, any sample rate. 8-bit samples are widened to 16 bits.
#include "engine/audio/PcmSamples.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// What a WAV file's chunk headers tell: the sample format and where the samples lie.
struct WavLayout {
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bitsPerSample = 0;
    std::size_t dataOffset = 0;  ///< of the 'data' chunk's samples, from the file's start
    std::size_t dataBytes = 0;

    std::size_t FrameCount() const {
        return channels && bitsPerSample ? dataBytes / (channels * (bitsPerSample / 8u)) : 0;
    }
};

/// True when `bytes` start like a RIFF/WAVE file (the reader may still reject it).
bool LooksLikeWav(std::span<const std::uint8_t> bytes);

/// Reads the chunk headers of a WAV file of `fileSize` bytes from its first bytes `head`, which
/// must reach past the 'fmt ' chunk and the 'data' chunk's header (the samples themselves may lie
/// beyond). Checks what `ReadWav` checks, except for chunks after the ones read; on failure
/// returns nothing and sets `error`.
std::optional<WavLayout> ReadWavLayout(std::span<const std::uint8_t> head, std::size_t fileSize, std::string& error);

/// The samples of a 'data' chunk in `layout`'s format, widened to 16 bits.
std::vector<std::int16_t> DecodeWavSamples(std::span<const std::uint8_t> data, const WavLayout& layout);

/// Decodes a whole WAV file held in memory. On failure returns nothing and sets `error` to an
/// English reason ("no 'data' chunk", "unsupported sample size (24 bits)", ...).
std::optional<PcmSamples> ReadWav(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace engine
