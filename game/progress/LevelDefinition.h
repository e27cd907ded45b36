#pragma once
/// One playable level: its scene, its episode and the missions that earn its stars.
#include <string>
#include <vector>

#include "game/progress/EpisodeDefinition.h"
#include "game/progress/LeaderboardID.h"
#include "game/progress/MissionDefinition.h"

namespace tromble {

/// A plain record. The level tables own the instances and never change them; everyone else holds
/// them by reference or pointer.
struct LevelDefinition {
    /// A full level as the tables hold it.
    LevelDefinition(int index, const EpisodeDefinition* episode, std::string scene,
                    std::vector<MissionDefinition> missions, LeaderboardID::ID leaderID);
    /// A level known only by its scene name: serves to build saved keys for a level by name.
    explicit LevelDefinition(std::string scene);

    /// Whether the level carries missions (story levels do; racing and walk-challenge levels not).
    bool HasMissions() const { return !Missions.empty(); }

    /// 1-based position in its list: story 1 to 44 across all story episodes, racing and
    /// walk-challenge 1 to 3 each.
    int Index = 0;
    /// The owning episode, compared by identity; none for walk-challenge levels.
    const EpisodeDefinition* Episode = nullptr;
    /// Name of the scene that holds the level; the level's key in the level map and in saved keys.
    std::string Scene;
    /// The three missions in display order; empty for racing and walk-challenge levels.
    std::vector<MissionDefinition> Missions;
    /// Leaderboard for the level's score; `None` for every level but the races.
    LeaderboardID::ID LeaderID = LeaderboardID::ID::None;
};

}  // namespace tromble
