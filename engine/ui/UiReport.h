#pragma once
/// The run report's "ui" section: every button of the current World's enabled canvases whose
/// object is active, so an input script can be written from a report instead of guessed
/// coordinates.
///
/// Each entry: "name" (object name), "text" (the first Text at or under the button, when there is
/// one), "rect" [x, y, width, height] as fractions of the screen (four decimals) with the origin at the bottom
/// left (as input scripts take positions), "interactable" (Selectable::IsInteractable), and
/// "pressable": interactable, with its centre (of the part inside every clip above it) on the
/// screen and the top-most pointer hit there at the button or under it. A button of a pager
/// screen that is scrolled away or lies under a popup is listed with "pressable" false.
#include <nlohmann/json.hpp>

namespace engine {

class World;

class UiReport {
public:
    /// The entries for `world`, in draw order (bottom first). Empty without an event system.
    static nlohmann::json Collect(World& world);
    /// Adds the section to every run report (once, however often it is called).
    static void Register();
};

}  // namespace engine
