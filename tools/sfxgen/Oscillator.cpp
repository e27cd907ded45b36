/*
 * Produces a tone's samples from a phase counted in periods. Next shapes the current phase first
 * and then advances it by frequency / sampleRate, so a frequency change bends the wave without a
 * jump. Plain noise skips the phase altogether.
 */
#include "tools/sfxgen/Oscillator.h"

#include <cmath>
#include <numbers>

namespace sfxgen {

Oscillator::Oscillator(const Layer& layer, std::uint32_t seed)
    : m_wave(layer.wave), m_duty(layer.duty), m_heldNoise(layer.heldNoise), m_random(seed) {
    // Without this draw, held noise would be silent for its first period.
    m_held = m_random.Signed();
}

float Oscillator::Shape(float phase) const {
    switch (m_wave) {
        case Wave::Sine:
            return std::sin(2.0f * std::numbers::pi_v<float> * phase);
        case Wave::Square:
            return phase < m_duty ? 1.0f : -1.0f;
        case Wave::Saw:
            return 2.0f * phase - 1.0f;
        case Wave::Triangle:
            // Falls from 1 at phase 0 to -1 at 0.5 and rises back.
            return 4.0f * std::abs(phase - 0.5f) - 1.0f;
        case Wave::Noise:
            return m_held;
    }
    return 0.0f;
}

float Oscillator::Next(float frequency, float sampleRate, float phaseOffset) {
    if (m_wave == Wave::Noise && !m_heldNoise) return m_random.Signed();
    float shifted = m_phase + phaseOffset;
    // Taking off the floor wraps negative phases as well: -0.25 becomes 0.75.
    shifted -= std::floor(shifted);
    const float sample = Shape(shifted);
    m_phase += frequency / sampleRate;
    if (m_phase >= 1.0f) {
        m_phase -= std::floor(m_phase);
        // Held noise takes a new random value once per period: pitched, gritty noise.
        if (m_heldNoise) m_held = m_random.Signed();
    }
    return sample;
}

}  // namespace sfxgen
