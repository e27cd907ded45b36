#pragma once
// Value noise that repeats: a lattice of random values that wraps after `period` cells, so
// textures made from it tile without seams.
#include <cstdint>

namespace texgen {

class TilingNoise {
public:
    TilingNoise(int period, std::uint32_t seed) : m_period(period < 1 ? 1 : period), m_seed(seed) {}

    /// Smoothly interpolated noise in 0..1 at (x, y) in lattice cells; repeats every period.
    float At(float x, float y) const;
    /// `octaves` layers, each of twice the frequency and half the weight, in 0..1.
    float Fractal(float x, float y, int octaves) const;

private:
    float Lattice(int x, int y, int period) const;
    float At(float x, float y, int period) const;

    int m_period;
    std::uint32_t m_seed;
};

}  // namespace texgen
