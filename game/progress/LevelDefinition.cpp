/*
 * Fills level records, moving the scene and missions into place. The episode is kept as a plain
 * pointer, so it must outlive the level.
 */
#include "game/progress/LevelDefinition.h"

#include <utility>

namespace tromble {

LevelDefinition::LevelDefinition(int index, const EpisodeDefinition* episode, std::string scene,
                                 std::vector<MissionDefinition> missions, LeaderboardID::ID leaderID)
    : Index(index), Episode(episode), Scene(std::move(scene)), Missions(std::move(missions)), LeaderID(leaderID) {}

LevelDefinition::LevelDefinition(std::string scene) : Scene(std::move(scene)) {}

}  // namespace tromble
