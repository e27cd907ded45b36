#pragma once
/// Reader for RIFF/WAVE files holding uncompressed PCM: 8-bit (unsigned) or 16-bit (signed),
/// mono or stereo, any sample rate. 8-bit samples are widened to 16 bits.
#include "engine/audio/PcmSamples.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

/// True when `bytes` start like a RIFF/WAVE file (the reader may still reject it).
bool LooksLikeWav(std::span<const std::uint8_t> bytes);

/// Decodes a whole WAV file held in memory. On failure returns nothing and sets `error` to an
/// English reason ("no 'data' chunk", "unsupported sample size (24 bits)", ...).
std::optional<PcmSamples> ReadWav(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace engine
