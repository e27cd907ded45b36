#include "tools/texgen/Surfaces.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "tools/texgen/Noise.h"

namespace texgen {
namespace {

using spritegen::Raster;
using spritegen::Rgba;

constexpr float Pi = std::numbers::pi_v<float>;

/// A surface's brightness (and tint) at u, v in 0..1 of the tile.
using Shade = std::function<Rgba(float u, float v)>;

Rgba Grey(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    return {value, value, value, 1.0f};
}

float Fract(float x) { return x - std::floor(x); }

// Four planks across the tile, each with its own grain: rings stretched along the plank,
// bent by noise, a darker seam between planks and a little brightness difference per plank.
Rgba WoodGrain(float u, float v) {
    static const TilingNoise bend(4, 11), fibre(8, 12), plankTone(4, 13);
    const int planks = 4;
    const float across = v * float(planks);
    const int plank = int(std::floor(across));
    const float inPlank = across - float(plank);
    const float warp = bend.Fractal(u * 4.0f, v * 4.0f, 3) * 2.5f;
    const float rings = 0.5f + 0.5f * std::sin((inPlank * 3.0f + warp + float(plank) * 1.7f) * 2.0f * Pi);
    const float grain = std::pow(rings, 3.0f);
    const float streaks = fibre.Fractal(u * 8.0f, v * 64.0f, 2);
    const float seam = std::min(inPlank, 1.0f - inPlank) < 0.02f ? 0.7f : 1.0f;
    const float tone = 0.92f + 0.08f * plankTone.At(0.5f, float(plank));
    const float value = (0.8f + 0.12f * (1.0f - grain) + 0.08f * streaks) * tone * seam;
    // Wood is warmer in its dark rings.
    return {value, value * (0.97f + 0.03f * (1.0f - grain)), value * (0.93f + 0.07f * (1.0f - grain)), 1.0f};
}

// Four by four square tiles with grout lines, a faint bevel and a little mottling per tile.
Rgba Tiles(float u, float v) {
    static const TilingNoise mottle(8, 21);
    const int count = 4;
    const float x = Fract(u * float(count)), y = Fract(v * float(count));
    const float edge = std::min(std::min(x, 1.0f - x), std::min(y, 1.0f - y));
    if (edge < 0.025f) return Grey(0.66f);
    const float bevel = edge < 0.06f ? (x < 0.06f || y < 0.06f ? 1.0f : 0.9f) : 0.96f;
    return Grey(bevel * (0.96f + 0.04f * mottle.Fractal(u * 8.0f, v * 8.0f, 2)));
}

// Brushed metal: fine streaks along U and a soft sheen across.
Rgba Metal(float u, float v) {
    static const TilingNoise streaks(4, 31), sheen(2, 32);
    const float brushed = streaks.Fractal(u * 4.0f, v * 128.0f, 3);
    const float glow = sheen.Fractal(u * 2.0f, v * 2.0f, 2);
    return Grey(0.84f + 0.1f * brushed + 0.06f * glow);
}

// A plain weave: threads over and under in a checker of 32 by 32, each thread shaded round.
Rgba Fabric(float u, float v) {
    static const TilingNoise fuzz(16, 41);
    const int threads = 32;
    const float x = u * float(threads), y = v * float(threads);
    const bool overU = (int(std::floor(x)) + int(std::floor(y))) % 2 == 0;
    const float across = overU ? Fract(y) : Fract(x);
    const float round = std::sin(across * Pi);
    const float value = 0.78f + 0.17f * round + 0.05f * fuzz.Fractal(u * 16.0f, v * 16.0f, 2);
    return Grey(value);
}

// Asphalt and concrete for driveways and yards: fine speckle over soft patches.
Rgba Asphalt(float u, float v) {
    static const TilingNoise patches(4, 51), grit(64, 52);
    const float speck = grit.At(u * 64.0f, v * 64.0f);
    const float value = 0.8f + 0.1f * patches.Fractal(u * 4.0f, v * 4.0f, 3) + (speck > 0.8f ? 0.1f : 0.0f) -
                        (speck < 0.15f ? 0.12f : 0.0f);
    return Grey(value);
}

// Polished stone for worktops: a pale ground with soft clouds and sparse small flecks.
Rgba Stone(float u, float v) {
    static const TilingNoise clouds(4, 81), flecks(32, 82);
    const float fleck = flecks.At(u * 32.0f, v * 32.0f);
    const float value = 0.9f + 0.07f * clouds.Fractal(u * 4.0f, v * 4.0f, 4) - (fleck < 0.1f ? 0.1f : 0.0f) +
                        (fleck > 0.93f ? 0.03f : 0.0f);
    return Grey(value);
}

// Lawn: blades as short vertical streaks over a patchy ground, tinted green-yellow.
Rgba Grass(float u, float v) {
    static const TilingNoise blades(16, 61), patches(4, 62);
    const float blade = blades.Fractal(u * 64.0f, v * 16.0f, 2);
    const float patch = patches.Fractal(u * 4.0f, v * 4.0f, 2);
    const float value = 0.72f + 0.2f * blade + 0.08f * patch;
    return {value * (0.95f + 0.05f * patch), value, value * (0.85f + 0.1f * blade), 1.0f};
}

// Painted plaster for walls: barely visible low-frequency unevenness.
Rgba Plaster(float u, float v) {
    static const TilingNoise lumps(8, 71);
    return Grey(0.93f + 0.07f * lumps.Fractal(u * 8.0f, v * 8.0f, 3));
}

struct Surface {
    std::string name;
    Shade shade;
};

const std::vector<Surface>& Surfaces() {
    static const std::vector<Surface> surfaces = {
        {"WoodGrain", WoodGrain}, {"Tiles", Tiles}, {"Metal", Metal}, {"Fabric", Fabric},
        {"Asphalt", Asphalt},     {"Stone", Stone}, {"Grass", Grass}, {"Plaster", Plaster},
    };
    return surfaces;
}

}  // namespace

const std::vector<std::string>& SurfaceNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const Surface& surface : Surfaces()) list.push_back(surface.name);
        return list;
    }();
    return names;
}

std::optional<Raster> PaintSurface(const std::string& name, int size) {
    if (size < 16) return std::nullopt;
    const auto it = std::find_if(Surfaces().begin(), Surfaces().end(),
                                 [&](const Surface& s) { return s.name == name; });
    if (it == Surfaces().end()) return std::nullopt;
    Raster raster(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            raster.Blend(x, y, it->shade((float(x) + 0.5f) / float(size), (float(y) + 0.5f) / float(size)), 1.0f);
        }
    }
    return raster;
}

}  // namespace texgen
