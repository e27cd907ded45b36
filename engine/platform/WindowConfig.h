#pragma once
/// The game window's size, position and fullscreen switch as the player left them, kept
/// between runs in a small JSON file of the user's configuration folder (not in the game's
/// store: it belongs to this machine's desktop, not to the player's progress):
///     {"width": 450, "height": 800, "x": 120, "y": 40, "fullscreen": false}
/// Sizes and positions are screen coordinates; the size is the windowed one even when the
/// window was left fullscreen.
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace engine {

struct WindowConfig {
    /// A portrait phone shape: the layouts are made for it.
    static constexpr int kDefaultWidth = 450;
    static constexpr int kDefaultHeight = 800;
    /// Smaller sizes in a file are not taken.
    static constexpr int kMinimumSize = 100;

    int width = kDefaultWidth;
    int height = kDefaultHeight;
    /// Top-left corner of the window; none: centred on the first display.
    std::optional<IVec2> position;
    bool fullscreen = false;

    bool operator==(const WindowConfig&) const = default;

    /// `$XDG_CONFIG_HOME/tromble/window.json`, else `$HOME/.config/tromble/window.json`, else
    /// `window.json` in the working folder.
    static std::filesystem::path DefaultPath();

    /// Reads a saved file. Nothing when there is none (silently) or when it is not a JSON
    /// object (with a warning). Bad fields log a warning and keep their defaults.
    static std::optional<WindowConfig> Load(const std::filesystem::path& path);
    /// Writes the file, making its folder. Logs an error and returns false on failure.
    bool Save(const std::filesystem::path& path) const;

    /// The default window on a display whose usable area (without task bars) is `usable`: the
    /// default size, shrunk with its shape kept to fit within 90% of the area, centred.
    static WindowConfig Default(const RectI& usable);
    /// This config made to fit the displays' usable areas (the first is the main display): a
    /// size larger than the main area shrinks with its shape kept; a position that would leave
    /// the window's top-left corner off every display is dropped (the window is centred).
    WindowConfig FittedTo(const std::vector<RectI>& usableAreas) const;
};

}  // namespace engine
