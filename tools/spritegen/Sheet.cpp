/*
 * Reads a JSON sheet description into a checked layout and paints it. LoadLayout hands the file's
 * text to ParseLayout, which checks each sprite through ParseEntry and grows the sheet size to fit
 * its rect. RenderSheet then looks up each name's drawing and has PaintIcon place it with its
 * shadow. Failures return nothing and leave the reason in `error`, and the first one stops the
 * work.
 */
#include "tools/spritegen/Sheet.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "tools/spritegen/Icons.h"
#include "tools/spritegen/Painter.h"

namespace spritegen {
namespace {

using Json = nlohmann::json;

std::optional<SheetEntry> ParseEntry(const Json& sprite, std::string& error) {
    // The order of these tests matters: a const JSON value may only be indexed by a key that is
    // known to exist.
    if (!sprite.is_object() || !sprite.contains("name") || !sprite["name"].is_string()) {
        error = "every sprite needs a \"name\"";
        return std::nullopt;
    }
    // From here on the messages can name the sprite; ParseLayout puts the file name in front.
    SheetEntry entry{sprite["name"].get<std::string>()};
    const Json* rect = sprite.contains("rect") ? &sprite["rect"] : nullptr;
    // Numbers written with a fraction are refused even when whole, so 12.0 fails where 12 passes.
    const bool wholeNumbers = rect && rect->is_array() && rect->size() == 4 &&
                              std::all_of(rect->begin(), rect->end(),
                                          [](const Json& v) { return v.is_number_integer(); });
    if (!wholeNumbers) {
        error = "sprite '" + entry.name + "' needs a \"rect\" of four whole numbers";
        return std::nullopt;
    }
    entry.x = (*rect)[0].get<int>();
    entry.y = (*rect)[1].get<int>();
    entry.width = (*rect)[2].get<int>();
    entry.height = (*rect)[3].get<int>();
    if (entry.x < 0 || entry.y < 0 || entry.width <= 0 || entry.height <= 0) {
        error = "sprite '" + entry.name + "' has a negative or empty rect";
        return std::nullopt;
    }
    return entry;
}

// The drop shadow is the icon's silhouette, offset down and right, in translucent black.
void PaintIcon(Raster& sheet, const SheetEntry& entry, IconDrawing draw) {
    // Drawing into a layer of the rect's size stretches the unit square over it and clips the icon
    // to it. Only the shadow can reach past the rect.
    Raster layer(entry.width, entry.height);
    Painter painter(layer);
    draw(painter);
    const Rgba shadow{0.0f, 0.0f, 0.0f, 0.3f};
    // The shadow goes first so that the icon covers it. Offsets scale with the icon but are at
    // least one pixel: 128 x 128 gives 3 right and 4 down, 16 x 16 gives 1 and 1.
    sheet.Composite(layer, entry.x + std::max(1, entry.width / 40), entry.y + std::max(1, entry.height / 30), &shadow);
    sheet.Composite(layer, entry.x, entry.y);
}

}  // namespace

std::optional<SheetLayout> ParseLayout(const std::string& text, const std::string& file, std::string& error) {
    // With exceptions switched off, a syntax error yields a discarded value, tested next.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = file + ": not a JSON object";
        return std::nullopt;
    }
    if (!json.contains("sprites") || !json["sprites"].is_array() || json["sprites"].empty()) {
        error = file + ": no \"sprites\" to draw";
        return std::nullopt;
    }
    SheetLayout layout;
    std::set<std::string> names;
    for (const Json& sprite : json["sprites"]) {
        std::optional<SheetEntry> entry = ParseEntry(sprite, error);
        if (!entry) {
            error = file + ": " + error;
            return std::nullopt;
        }
        // The set keeps its own copy of the name, so the entry can still be moved into the layout
        // below.
        if (!names.insert(entry->name).second) {
            error = file + ": sprite '" + entry->name + "' is named twice";
            return std::nullopt;
        }
        // The sheet reaches to the furthest right and bottom edges: a rect at x = 64 with width 32
        // needs a width of at least 96.
        layout.width = std::max(layout.width, entry->x + entry->width);
        layout.height = std::max(layout.height, entry->y + entry->height);
        layout.sprites.push_back(std::move(*entry));
    }
    return layout;
}

std::optional<SheetLayout> LoadLayout(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseLayout(text.str(), file.string(), error);
}

std::optional<Raster> RenderSheet(const SheetLayout& layout, std::string& error) {
    Raster sheet(layout.width, layout.height);
    // Sprites are painted in layout order, so where rects or shadows overlap, the later one lies
    // on top. A missing drawing discards what was painted so far.
    for (const SheetEntry& entry : layout.sprites) {
        const IconDrawing draw = FindIcon(entry.name);
        if (!draw) {
            error = "no drawing for sprite '" + entry.name + "'";
            return std::nullopt;
        }
        PaintIcon(sheet, entry, draw);
    }
    return sheet;
}

}  // namespace spritegen
