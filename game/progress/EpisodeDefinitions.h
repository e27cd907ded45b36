#pragma once
/// The compiled-in episode table: twelve story episodes in four settings and three racing
/// episodes. Built once, on first use; the instances live for the whole run.
#include <array>
#include <functional>
#include <span>

#include "game/progress/EpisodeDefinition.h"

namespace tromble {

class EpisodeDefinitions {
public:
    /// Position of a story episode in `StoryEPDefs()`.
    enum class StoryEpisodeID {
        KitchenI = 0,
        KitchenII = 1,
        KitchenBoss = 2,
        BackyardI = 3,
        BackyardII = 4,
        BackyardBoss = 5,
        GymI = 6,
        GymII = 7,
        GymBoss = 8,
        DrivewayI = 9,
        DrivewayII = 10,
        DrivewayBoss = 11,
    };

    /// Position of a racing episode in `RacingEPDefs()`.
    enum class RacingEpisodeID {
        RacingKitchen = 0,
        RacingYard = 1,
        RacingGym = 2,
    };

    /// Answers whether an episode is still locked (the saved lock state; locked when never saved).
    using LockReader = std::function<bool(const EpisodeDefinition&)>;

    /// The episode titles: the twelve story titles in `StoryEpisodeID` order, then the three
    /// racing titles.
    static const std::array<const char*, 15>& chineseTip();
    /// The story episodes in `StoryEpisodeID` order.
    static std::span<const EpisodeDefinition> StoryEPDefs();
    /// The racing episodes in `RacingEpisodeID` order.
    static std::span<const EpisodeDefinition> RacingEPDefs();

    /// The shared instance of a story episode, so callers may compare episodes by identity. An id
    /// outside the table logs an error and gives none.
    static const EpisodeDefinition* GetStoryEpisodeDefinition(StoryEpisodeID id);
    /// The shared instance of a racing episode; an id outside the table logs an error and gives
    /// none.
    static const EpisodeDefinition* GetRacingEpisodeDefinition(RacingEpisodeID id);

    /// Whether the story episode just before `episode` is locked, asked through `isLocked`. An
    /// episode with `Index` 1 or less has no predecessor: false, without asking. An `Index` past
    /// the end of the story list logs an error and gives false.
    static bool IsPreviousStoryEpisodeLocked(const EpisodeDefinition& episode, const LockReader& isLocked);
    /// The same over the racing episodes.
    static bool IsPreviousRacingEpisodeLocked(const EpisodeDefinition& episode, const LockReader& isLocked);
};

}  // namespace tromble
