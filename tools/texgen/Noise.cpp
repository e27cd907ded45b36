/*
 * Makes repeatable value noise: each whole-number grid point gets a hashed value from 0 to 1, and
 * points between are blended from the four around them. Wrapping grid coordinates by the period
 * before hashing makes opposite edges match.
 */
#include "tools/texgen/Noise.h"

#include <cmath>

namespace texgen {
namespace {

std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// Flat at 0 and 1, which hides creases along grid lines.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// The second step lifts negative remainders: -1 with period 8 gives 7. `period` must be positive.
int Wrap(int value, int period) { return ((value % period) + period) % period; }

}  // namespace

float TilingNoise::Lattice(int x, int y, int period) const {
    return float(Hash(std::uint32_t(Wrap(x, period)), std::uint32_t(Wrap(y, period)), m_seed) & 0xffffu) / 65535.0f;
}

float TilingNoise::At(float x, float y, int period) const {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    const float tx = Smooth(x - fx), ty = Smooth(y - fy);
    const float top = Lattice(ix, iy, period) + (Lattice(ix + 1, iy, period) - Lattice(ix, iy, period)) * tx;
    const float bottom = Lattice(ix, iy + 1, period) +
                         (Lattice(ix + 1, iy + 1, period) - Lattice(ix, iy + 1, period)) * tx;
    return top + (bottom - top) * ty;
}

float TilingNoise::At(float x, float y) const { return At(x, y, m_period); }

float TilingNoise::Fractal(float x, float y, int octaves) const {
    float sum = 0.0f, weight = 1.0f, total = 0.0f;
    int period = m_period;
    for (int i = 0; i < octaves; ++i) {
        sum += At(x, y, period) * weight;
        total += weight;
        weight *= 0.5f;
        x *= 2.0f;
        y *= 2.0f;
        // Doubling the period along with the coordinates keeps each octave tiling over the same
        // area. Three octaves weigh 1, 0.5 and 0.25, and dividing by 1.75 keeps the result within
        // 0 to 1.
        period *= 2;
    }
    return total > 0.0f ? sum / total : 0.0f;
}

}  // namespace texgen
