// texgen: the surfaces tile without a seam, stay light enough to tint a material's colour, and
// differ from one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/texgen/Surfaces.h"

namespace {

using spritegen::Raster;

float Brightness(const Raster& raster, int x, int y) {
    const spritegen::Rgba p = raster.At(x, y);
    return (p.r + p.g + p.b) / 3.0f;
}

// The mean step between neighbouring columns (or, `across` rows, rows) inside the image, and
// across its wrap from the last to the first.
struct Steps {
    float inside = 0.0f, wrap = 0.0f;
};

Steps NeighbourSteps(const Raster& r, bool acrossRows) {
    const int n = r.Width();  // square
    const auto at = [&](int along, int line) {
        return acrossRows ? Brightness(r, line, along) : Brightness(r, along, line);
    };
    Steps steps;
    for (int line = 0; line < n; ++line) {
        for (int i = 0; i + 1 < n; ++i) steps.inside += std::abs(at(i + 1, line) - at(i, line));
        steps.wrap += std::abs(at(0, line) - at(n - 1, line));
    }
    steps.inside /= float(n * (n - 1));
    steps.wrap /= float(n);
    return steps;
}

TEST(TexgenTest, EverySurfaceTilesAndStaysLightEnoughToTint) {
    ASSERT_FALSE(texgen::SurfaceNames().empty());
    for (const std::string& name : texgen::SurfaceNames()) {
        const auto surface = texgen::PaintSurface(name, 128);
        ASSERT_TRUE(surface) << name;
        ASSERT_EQ(surface->Width(), 128) << name;
        float darkest = 1.0f, brightest = 0.0f;
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) {
                darkest = std::min(darkest, Brightness(*surface, x, y));
                brightest = std::max(brightest, Brightness(*surface, x, y));
            }
        }
        EXPECT_GE(darkest, 0.5f) << name;
        EXPECT_LE(brightest, 1.0f) << name;
        EXPECT_GT(brightest - darkest, 0.05f) << name << " shows no pattern";
        // Across the wrap the picture changes no more than between neighbours inside (with
        // room for a grout line or plank seam falling on the edge).
        const Steps columns = NeighbourSteps(*surface, false), rows = NeighbourSteps(*surface, true);
        EXPECT_LE(columns.wrap, columns.inside * 3.0f + 0.02f) << name;
        EXPECT_LE(rows.wrap, rows.inside * 3.0f + 0.02f) << name;
    }
}

TEST(TexgenTest, SurfacesDifferAndUnknownNamesOrTinySizesGiveNone) {
    const auto wood = texgen::PaintSurface("WoodGrain", 64);
    const auto tiles = texgen::PaintSurface("Tiles", 64);
    ASSERT_TRUE(wood && tiles);
    float difference = 0.0f;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) difference += std::abs(Brightness(*wood, x, y) - Brightness(*tiles, x, y));
    EXPECT_GT(difference / (64.0f * 64.0f), 0.02f);
    EXPECT_FALSE(texgen::PaintSurface("Marble"));
    EXPECT_FALSE(texgen::PaintSurface("WoodGrain", 8));
}

}  // namespace
