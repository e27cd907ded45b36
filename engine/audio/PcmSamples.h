#pragma once
/// Decoded audio as the readers hand it to `AudioClip`: interleaved signed 16-bit samples.
#include <cstdint>
#include <vector>

namespace engine {

struct PcmSamples {
    int sampleRate = 0;                 ///< frames per second
    int channels = 0;                   ///< 1 (mono) or 2 (stereo)
    std::vector<std::int16_t> samples;  ///< interleaved, channels * frames values
};

}  // namespace engine
