#pragma once
/// Reader for Ogg Vorbis files (through stb_vorbis), mono or stereo.
#include "engine/audio/PcmSamples.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

/// True when `bytes` start with an Ogg page signature.
bool LooksLikeOgg(std::span<const std::uint8_t> bytes);

/// Decodes a whole Ogg Vorbis file held in memory. On failure returns nothing and sets `error`.
std::optional<PcmSamples> ReadOggVorbis(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace engine
