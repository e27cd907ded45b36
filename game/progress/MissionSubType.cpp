/*
 * Gives mission subtypes their text through the engine's enum name lookup.
 */
#include "game/progress/MissionSubType.h"

namespace tromble {

std::string ToString(MissionSubType subType) { return engine::EnumToString(subType); }

}  // namespace tromble
