#pragma once
/// The compiled-in level table: 44 story levels, 3 racing levels, 3 walk-challenge levels, and a
/// map from scene name to level over all of them. Built once, on first use; the instances live for
/// the whole run and are shared by pointer.
#include <span>
#include <string_view>
#include <vector>

#include "game/progress/EpisodeDefinition.h"
#include "game/progress/LevelDefinition.h"
#include "game/progress/LevelDefinitionsMap.h"

namespace tromble {

class LevelDefinitions {
public:
    /// Builds the tables if they are not built yet; call it at start-up to keep the work out of a
    /// later frame.
    static void Initialize();

    /// Story levels in `Index` order.
    static std::span<const LevelDefinition> StoryLevelDefinitions();
    static std::span<const LevelDefinition> RacingLevelDefinitions();
    static std::span<const LevelDefinition> WalkChallengeLevelDefinitions();
    /// Every level by scene name; enumerates story, racing, then walk-challenge levels, each in
    /// table order. Every list below that walks the map keeps this order.
    static const LevelDefinitionsMap& LevelDefinitionsDict();

    /// Every level of `episode` (the same instance, compared by identity), in map order. Logs an
    /// error when there is none, or when there are more than five; the list is returned anyway.
    static std::vector<const LevelDefinition*> GetLevelDefinitionsFromEpisode(const EpisodeDefinition& episode);
    /// The level held by scene `scene`; none, with an error logged, for an unknown scene.
    static const LevelDefinition* GetLevelDefinitionByLevelName(std::string_view scene);
    /// The story level whose `Index` is one more than that of `current` (a story level, known by
    /// its scene). None when `current` is none, after the last story level, and for racing and
    /// walk-challenge levels, which belong to no step of the story.
    static const LevelDefinition* GetNextLevel(const LevelDefinition* current);

    /// Every level in map order (50).
    static std::vector<const LevelDefinition*> GetAllLevelsAsList();
    static std::vector<const LevelDefinition*> GetStoryLevelsAsList();
    static std::vector<const LevelDefinition*> GetRacingLevelsAsList();
    /// Number of levels in the map (50).
    static int GetLevelCount();
    /// Number of story levels (44); three stars each make the star maximum.
    static int GetStoryLevelCount();

    /// Logs "Duplicate level index found: N" for every index of `levels` already seen earlier in
    /// the list. Run over the story levels when the tables are built.
    static void CheckForDuplicates(std::span<const LevelDefinition> levels);
};

}  // namespace tromble
