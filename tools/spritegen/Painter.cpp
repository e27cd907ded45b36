/*
 * Turns a shape's inside test into pixels: its box, scaled to the raster and clipped to it, limits
 * which pixels are visited, and each of those is blended by the share of its 16 sample points that
 * lie inside.
 */
#include "tools/spritegen/Painter.h"

#include <algorithm>
#include <cmath>

namespace spritegen {

void Painter::Fill(const Shape& shape, Rgba color) {
    constexpr int kGrid = 4;
    const float width = float(m_target.Width());
    const float height = float(m_target.Height());
    const int x0 = std::max(0, int(std::floor(shape.bounds.x0 * width)));
    const int y0 = std::max(0, int(std::floor(shape.bounds.y0 * height)));
    const int x1 = std::min(m_target.Width() - 1, int(std::ceil(shape.bounds.x1 * width)));
    const int y1 = std::min(m_target.Height() - 1, int(std::ceil(shape.bounds.y1 * height)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kGrid; ++sy)
                for (int sx = 0; sx < kGrid; ++sx)
                    if (shape.inside({(float(x) + (float(sx) + 0.5f) / kGrid) / width,
                                      (float(y) + (float(sy) + 0.5f) / kGrid) / height}))
                        ++hits;
            // Six hits of 16 blend at 0.375. Pixels the rounded-out box admits without a hit are
            // left untouched.
            if (hits > 0) m_target.Blend(x, y, color, float(hits) / float(kGrid * kGrid));
        }
    }
}

}  // namespace spritegen
