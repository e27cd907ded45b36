#pragma once
// One flat drawing per mission icon name, in the unit square of its sprite.
#include <string_view>
#include <vector>

#include "tools/spritegen/Painter.h"

namespace spritegen {

using IconDrawing = void (*)(Painter&);

/// The drawing for a sprite name, or null when there is none.
IconDrawing FindIcon(std::string_view name);
/// Every name that has a drawing.
std::vector<std::string_view> IconNames();

}  // namespace spritegen
