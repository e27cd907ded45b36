/*
 * Filters a sound one sample at a time: Tune turns a response into five coefficients, and Process
 * applies them to the input and the last two inputs and outputs.
 */
#include "tools/sfxgen/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfxgen {

void Biquad::Tune(FilterType type, float cutoff, float q, float sampleRate) {
    m_bypass = type == FilterType::None;
    if (m_bypass) return;
    // At 22050 Hz the ceiling is 9922.5 Hz, which keeps w below pi and its sine positive.
    const float frequency = std::clamp(cutoff, 10.0f, sampleRate * 0.45f);
    const float w = 2.0f * std::numbers::pi_v<float> * frequency / sampleRate;
    const float cosW = std::cos(w);
    const float alpha = std::sin(w) / (2.0f * q);
    const float a0 = 1.0f + alpha;
    float b0 = 0.0f, b1 = 0.0f, b2 = 0.0f;
    switch (type) {
        case FilterType::LowPass:
            b0 = b2 = (1.0f - cosW) / 2.0f;
            b1 = 1.0f - cosW;
            break;
        case FilterType::HighPass:
            b0 = b2 = (1.0f + cosW) / 2.0f;
            b1 = -(1.0f + cosW);
            break;
        case FilterType::BandPass:  // constant 0 dB peak gain
            b0 = alpha;
            b2 = -alpha;
            break;
        case FilterType::None:
            break;
    }
    // Dividing by a0 here makes the output's own coefficient 1, so Process needs no division.
    m_b0 = b0 / a0;
    m_b1 = b1 / a0;
    m_b2 = b2 / a0;
    m_a1 = -2.0f * cosW / a0;
    m_a2 = (1.0f - alpha) / a0;
}

float Biquad::Process(float input) {
    if (m_bypass) return input;
    const float output = m_b0 * input + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
    // The older value moves first, or it would be overwritten.
    m_x2 = m_x1;
    m_x1 = input;
    m_y2 = m_y1;
    m_y1 = output;
    return output;
}

}  // namespace sfxgen
