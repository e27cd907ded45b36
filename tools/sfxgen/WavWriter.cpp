/*
 * Builds the complete WAV file as bytes in memory, then writes it out in one call. The small
 * helpers append integers low byte first by shifting, so the output is little-endian, as RIFF
 * requires, whatever the host's byte order.
 */
#include "tools/sfxgen/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace sfxgen {
namespace {

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// Low half first: 0x12345678 becomes 78 56 34 12.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(std::span<const float> samples, int sampleRate) {
    constexpr std::uint32_t Channels = 1;
    constexpr std::uint32_t BytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * BytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out the tag and the size field itself: 44 header bytes less 8 is 36.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, Channels);
    PutU32(out, static_cast<std::uint32_t>(sampleRate));
    PutU32(out, static_cast<std::uint32_t>(sampleRate) * Channels * BytesPerSample);
    PutU16(out, Channels * BytesPerSample);
    PutU16(out, BytesPerSample * 8);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float sample : samples) {
        // Clamping first keeps the value within 16 bits. The scale is symmetric, so -1 gives
        // -32767, and 0.5 gives 16383.5, rounded to 16384.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
    }
    return out;
}

bool WriteWav(const std::filesystem::path& path, std::span<const float> samples, int sampleRate, std::string& error) {
    std::error_code ignored;
    // An error here can be ignored, because a folder that is still missing makes the open below
    // fail.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    const std::vector<std::uint8_t> bytes = EncodeWav(samples, sampleRate);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open already sets the fail state, so it is caught here as well.
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace sfxgen
