#pragma once
// The surfaces of the game's sets, painted at build time: light greys and near-whites that
// multiply a material's colour, so one wood grain serves a pale counter and a dark floor.
// Every surface tiles: its right edge continues into its left, its bottom into its top.
#include <optional>
#include <string>
#include <vector>

#include "tools/spritegen/Raster.h"

namespace texgen {

/// The names of the surfaces ("WoodGrain", "Tiles", ...), in a fixed order.
const std::vector<std::string>& SurfaceNames();

/// The surface `name` painted into a square of `size` pixels; none for an unknown name or a
/// size under 16.
std::optional<spritegen::Raster> PaintSurface(const std::string& name, int size = 256);

}  // namespace texgen
