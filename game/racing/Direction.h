#pragma once
/// The steering direction of the player's car: which steering area is held.
#include "engine/content/EnumTraits.h"

namespace tromble {

enum class Direction { Left = 0, Right = 1, Straight = 2 };

}  // namespace tromble

TROMBLE_ENUM(tromble::Direction, Left, Right, Straight);
