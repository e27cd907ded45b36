#pragma once
// The sheet a sprite-sheet description lays out (names and pixel rects), rendered with one
// drawing per name and a soft drop shadow under each icon.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/spritegen/Raster.h"

namespace spritegen {

struct SheetEntry {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  ///< pixels, top-left origin
};

struct SheetLayout {
    std::vector<SheetEntry> sprites;
    int width = 0;  ///< the smallest image that holds every rect
    int height = 0;
};

/// Reads the names and rects of a sheet description (the JSON the game loads). Rects must be
/// whole, positive pixel sizes, and names unique; nothing on failure, with `error` set.
std::optional<SheetLayout> ParseLayout(const std::string& json, const std::string& file, std::string& error);
std::optional<SheetLayout> LoadLayout(const std::filesystem::path& file, std::string& error);

/// Draws every sprite of the layout into its rect. Nothing when a name has no drawing, with
/// `error` naming it.
std::optional<Raster> RenderSheet(const SheetLayout& layout, std::string& error);

}  // namespace spritegen
