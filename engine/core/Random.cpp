/*
 * Draws random numbers from one process-wide generator. The integer and float helpers reduce the
 * same raw 64-bit stream, so a draw through one shifts what the others return next.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

// SplitMix64 seeding a xoshiro256** generator: tiny, fast and fully specified.
struct Generator {
    std::uint64_t s[4];
    explicit Generator(std::uint64_t seed) { Reseed(seed); }
    void Reseed(std::uint64_t seed) {
        for (auto& word : s) {
            seed += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t Next() {
        const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
};

Generator& State() {
    // Built on first use with a fixed seed, so a run that never calls Seed repeats the same
    // sequence.
    static Generator generator(0x7452'6F6D'626C'6500ull);
    return generator;
}

}  // namespace

void Random::Seed(std::uint64_t seed) { State().Reseed(seed); }
std::uint64_t Random::Next() { return State().Next(); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns without advancing the stream.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, since the span can exceed int: from -2000000000 to 2000000000 it
    // is 4000000000.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Next() % span));
}

// The numerator fits a float's 24-bit significand and the divisor is a power of two, so 8388608
// gives exactly 0.5.
float Random::Value() {
    // 24 random bits over [0, 2^24]: both ends reachable, as the game's [0, 1] expects.
    return static_cast<float>(Next() % ((1u << 24) + 1)) / static_cast<float>(1u << 24);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace engine
