#pragma once
/// One episode of the game: a page of levels in the menu with its own unlock rule.
#include <string>

namespace tromble {

/// A plain record. The episode tables own the instances and never change them; everyone else
/// holds them by reference or pointer and compares episodes by identity.
struct EpisodeDefinition {
    enum class EpisodeType {
        Levels = 0,  ///< five ordinary levels
        Boss = 1,    ///< one boss level
        Racing = 2,  ///< a racing episode
    };

    /// A full episode as the tables hold it.
    EpisodeDefinition(int index, std::string name, EpisodeType type, int starsRequired);
    /// An episode known only by name, with every other field 0: serves to build the saved lock
    /// key of an episode by name.
    explicit EpisodeDefinition(std::string name);

    int Index = 0;     ///< 1-based position in its list (story 1 to 12, racing 1 to 3)
    std::string Name;  ///< title on the episode page; part of the saved lock key
    EpisodeType Type = EpisodeType::Levels;
    int StarsRequired = 0;  ///< star total at which the episode unlocks by itself
};

}  // namespace tromble
