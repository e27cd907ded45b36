#pragma once
// Paints shapes of the unit square into a raster that the square is stretched over, with each
// pixel's coverage measured on a 4 x 4 grid of samples (smooth edges).
#include "tools/spritegen/Raster.h"
#include "tools/spritegen/Shape.h"

namespace spritegen {

class Painter {
public:
    explicit Painter(Raster& target) : m_target(target) {}

    /// Paints `shape` in `color` over what is there.
    void Fill(const Shape& shape, Rgba color);
    void Fill(const Shape& shape, const char* hexColor) { Fill(shape, Hex(hexColor)); }

private:
    Raster& m_target;
};

}  // namespace spritegen
