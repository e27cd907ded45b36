#pragma once
/// What a foot stands on. `None` is 100 so that new kinds can be added below it.
#include "engine/content/EnumTraits.h"

namespace tromble {

enum class GroundType { Normal = 0, Moving = 1, None = 100 };

}  // namespace tromble

TROMBLE_ENUM(tromble::GroundType, Normal, Moving, None);
