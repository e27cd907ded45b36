/*
 * Fills episode records, moving the name into place; the name-only form leaves the other fields at
 * their defaults.
 */
#include "game/progress/EpisodeDefinition.h"

#include <utility>

namespace tromble {

EpisodeDefinition::EpisodeDefinition(int index, std::string name, EpisodeType type, int starsRequired)
    : Index(index), Name(std::move(name)), Type(type), StarsRequired(starsRequired) {}

EpisodeDefinition::EpisodeDefinition(std::string name) : Name(std::move(name)) {}

}  // namespace tromble
