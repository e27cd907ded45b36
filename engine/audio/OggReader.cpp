#include "engine/audio/OggReader.h"

#include <stb/stb_vorbis.h>

#include <cstdlib>
#include <cstring>
#include <limits>

namespace engine {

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
    int channels = 0;
    int sampleRate = 0;
    short* output = nullptr;
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()),
                                                &channels, &sampleRate, &output);
    if (frames <= 0 || output == nullptr) {
        std::free(output);
        error = "not a readable Ogg Vorbis stream";
        return std::nullopt;
    }
    PcmSamples pcm;
    pcm.sampleRate = sampleRate;
    pcm.channels = channels;
    pcm.samples.assign(output, output + static_cast<std::size_t>(frames) * channels);
    std::free(output);
    if (channels != 1 && channels != 2) {
        error = "unsupported channel count " + std::to_string(channels);
        return std::nullopt;
    }
    return pcm;
}

}  // namespace engine
