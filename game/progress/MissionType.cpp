/*
 * Gives mission kinds their text through the engine's enum name lookup.
 */
#include "game/progress/MissionType.h"

namespace tromble {

std::string ToString(MissionType type) { return engine::EnumToString(type); }

}  // namespace tromble
