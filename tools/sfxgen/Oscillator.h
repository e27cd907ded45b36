#pragma once
/// One tone's waveform source: keeps its phase so that frequency may change every sample.
#include "tools/sfxgen/Random.h"
#include "tools/sfxgen/Recipe.h"

namespace sfxgen {

class Oscillator {
public:
    Oscillator(const Layer& layer, std::uint32_t seed);

    /// Next sample in [-1, 1] at `frequency` Hz, with the phase pushed by `phaseOffset` periods
    /// (frequency modulation).
    float Next(float frequency, float sampleRate, float phaseOffset);

private:
    float Shape(float phase) const;

    Wave m_wave;
    float m_duty;
    bool m_heldNoise;
    float m_phase = 0.0f;
    float m_held = 0.0f;
    Random m_random;
};

}  // namespace sfxgen
