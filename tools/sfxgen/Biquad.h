#pragma once
/// Second-order resonant filter (the usual audio-cookbook biquads), retunable while running.
#include "tools/sfxgen/Recipe.h"

namespace sfxgen {

class Biquad {
public:
    /// Sets the response; `cutoff` in Hz is kept below the Nyquist frequency. Keeps the state,
    /// so that sweeping the cutoff does not click.
    void Tune(FilterType type, float cutoff, float q, float sampleRate);
    float Process(float input);

private:
    bool m_bypass = true;
    float m_b0 = 1.0f, m_b1 = 0.0f, m_b2 = 0.0f, m_a1 = 0.0f, m_a2 = 0.0f;
    float m_x1 = 0.0f, m_x2 = 0.0f, m_y1 = 0.0f, m_y2 = 0.0f;
};

}  // namespace sfxgen
