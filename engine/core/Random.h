#pragma once
/// The engine's one random source. Seedable, and independent of the standard library's
/// distributions so that a seed gives the same sequence on every platform.
#include <cstdint>

namespace engine {

class Random {
public:
    static void Seed(std::uint64_t seed);
    /// Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// Float in [0, 1].
    static float Value();
    /// Raw 64-bit value.
    static std::uint64_t Next();
};

}  // namespace engine
