#pragma once
/// The kinds of mission a story level can carry.
#include <string>

#include "engine/content/EnumTraits.h"

namespace tromble {

enum class MissionType {
    FinishLevel = 0,
    Collect = 1,
    Find = 2,
    Defeat = 3,
    Dash = 4,
    Physics = 5,
    Custom = 100,
};

/// The member's name ("FinishLevel", "Collect", ...), as used in saved mission keys; a value that
/// names no member gives its decimal number.
std::string ToString(MissionType type);

}  // namespace tromble

TROMBLE_ENUM(tromble::MissionType, FinishLevel, Collect, Find, Defeat, Dash, Physics, Custom);
