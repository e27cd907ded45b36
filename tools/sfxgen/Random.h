#pragma once
/// Small deterministic random source (xorshift32): the same recipe always renders the same clip.
#include <cstdint>

namespace sfxgen {

class Random {
public:
    explicit Random(std::uint32_t seed) : m_state(Mix(seed)) {}

    /// Uniform in [0, 1).
    float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
    /// Uniform in [-1, 1).
    float Signed() { return Unit() * 2.0f - 1.0f; }
    /// A seed for a derived stream, so that layers and tones do not share noise.
    static std::uint32_t Derive(std::uint32_t seed, std::uint32_t index) { return Mix(seed ^ Mix(index + 1)); }

private:
    std::uint32_t Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    /// Spreads nearby seeds apart and keeps the state non-zero.
    static std::uint32_t Mix(std::uint32_t x) {
        x ^= x >> 16;
        x *= 0x7feb352du;
        x ^= x >> 15;
        x *= 0x846ca68bu;
        x ^= x >> 16;
        return x == 0 ? 0x9e3779b9u : x;
    }

    std::uint32_t m_state;
};

}  // namespace sfxgen
