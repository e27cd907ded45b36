/*
 * Loads, saves and adjusts the window settings. Load() starts from the defaults and replaces them
 * field by field, so a partly bad file still gives a usable config. Save() writes x and y only
 * when a position is set, and Load() turns their absence back into no position. Default() and
 * FittedTo() share ShrinkToFit() and return new configs, so nothing reaches the disk until Save()
 * is called.
 */
#include "engine/platform/WindowConfig.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/core/Log.h"

namespace engine {
namespace {

// How far into a display the window's top-left corner must lie to count as on it: enough
// to grab the title bar.
constexpr int kGrabMargin = 48;

/// Scales `size` down, keeping its shape, until it fits in `limit`.
IVec2 ShrinkToFit(IVec2 size, Vec2 limit) {
    // The tighter side decides the scale for both, and the 1.0 in the list keeps a small size from
    // being enlarged.
    const double scale = std::min({1.0, double(limit.x) / size.x, double(limit.y) / size.y});
    if (scale >= 1.0) return size;
    // The small allowance keeps the limiting side from losing a pixel to rounding.
    auto scaled = [scale](int length) { return std::max(1, int(length * scale + 1e-4)); };
    return IVec2(scaled(size.x), scaled(size.y));
}

// On an area at (0, 0) of 1920 x 1080 the corner may lie from 0 to 1872 across and from 0 to 1032
// down. The window's far edges are not tested, so it may hang over the right or bottom. Areas with
// a negative origin work the same way.
bool CornerOnArea(IVec2 corner, const RectI& area) {
    return corner.x >= area.x && corner.y >= area.y && corner.x + kGrabMargin <= area.x + area.width &&
           corner.y + kGrabMargin <= area.y + area.height;
}

/// The field `key` when present with the right type; a wrong type logs a warning.
template <class T>
std::optional<T> ReadField(const nlohmann::json& json, const char* key, const std::filesystem::path& path) {
    // Must come before the lookup: indexing a const JSON object with an absent key is undefined.
    // An absent field is not worth a warning.
    if (!json.contains(key)) return std::nullopt;
    const nlohmann::json& field = json[key];
    // The type is tested first because get() throws on a mismatch such as a string. The integer
    // test is strict: 450 is taken, 450.0 is not.
    if (std::is_same_v<T, bool> ? field.is_boolean() : field.is_number_integer()) return field.get<T>();
    Log::Warning("Window settings '" + path.string() + "': '" + key + "' has the wrong type (" + field.dump() +
                 "); using the default");
    return std::nullopt;
}

}  // namespace

std::filesystem::path WindowConfig::DefaultPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A variable that is set but empty counts as unset.
    if (config && *config) return std::filesystem::path(config) / "tromble" / "window.json";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".config" / "tromble" / "window.json";
    return "window.json";
}

std::optional<WindowConfig> WindowConfig::Load(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    // The `false` turns off parse exceptions: malformed text gives a discarded value, which is not
    // an object and so ends in the warning below.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        Log::Warning("Window settings '" + path.string() + "' are not a JSON object; using the default window");
        return std::nullopt;
    }
    WindowConfig config;
    // Width and height make one shape: both are taken, or neither.
    const std::optional<int> width = ReadField<int>(json, "width", path);
    const std::optional<int> height = ReadField<int>(json, "height", path);
    // A file with 99 x 800 keeps both defaults, not 450 x 800, which would mix two shapes.
    if (width && height && *width >= kMinimumSize && *height >= kMinimumSize) {
        config.width = *width;
        config.height = *height;
    } else if (width && height) {
        Log::Warning("Window settings '" + path.string() + "': a window of " + std::to_string(*width) + " x " +
                     std::to_string(*height) + " is too small; using the default size");
    }
    const std::optional<int> x = ReadField<int>(json, "x", path);
    const std::optional<int> y = ReadField<int>(json, "y", path);
    // One coordinate alone is no position, so the window is then centred.
    if (x && y) config.position = IVec2(*x, *y);
    config.fullscreen = ReadField<bool>(json, "fullscreen", path).value_or(false);
    return config;
}

bool WindowConfig::Save(const std::filesystem::path& path) const {
    nlohmann::json json = {{"width", width}, {"height", height}, {"fullscreen", fullscreen}};
    if (position) {
        json["x"] = position->x;
        json["y"] = position->y;
    }
    std::error_code error;
    // With the error code passed in, a folder that cannot be made does not throw; the file then
    // fails to open and the stream test below reports it.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path);
    out << json.dump(2) << '\n';
    if (!out) {
        Log::Error("Cannot write the window settings '" + path.string() + "'");
        return false;
    }
    return true;
}

WindowConfig WindowConfig::Default(const RectI& usable) {
    WindowConfig config;
    // On a usable area of 1366 x 768 the limit is about 1229 x 691. The height decides, with a
    // scale of 0.864, and 450 x 800 becomes 388 x 691.
    const IVec2 size = ShrinkToFit({kDefaultWidth, kDefaultHeight},
                                   Vec2(float(usable.width), float(usable.height)) * 0.9f);
    config.width = size.x;
    config.height = size.y;
    return config;
}

WindowConfig WindowConfig::FittedTo(const std::vector<RectI>& usableAreas) const {
    WindowConfig fitted = *this;
    // With no display known there is nothing to fit to, so the config comes back unchanged.
    if (usableAreas.empty()) return fitted;
    const RectI& main = usableAreas.front();
    const IVec2 size = ShrinkToFit({width, height}, Vec2(float(main.width), float(main.height)));
    fitted.width = size.x;
    fitted.height = size.y;
    // The size is fitted to the main area alone, but the position may lie on any display. A corner
    // saved on a second screen is dropped once that screen is gone.
    if (position && std::none_of(usableAreas.begin(), usableAreas.end(),
                                 [this](const RectI& area) { return CornerOnArea(*position, area); }))
        fitted.position.reset();
    return fitted;
}

}  // namespace engine
