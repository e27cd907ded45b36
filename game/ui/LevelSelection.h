#pragma once
/// Class-wide flags the level selection reads when the menu opens after a level.
namespace tromble {

class LevelSelection {
public:
    /// The level after the completed one was unlocked before it was completed.
    inline static bool NextLevelWasUnlockedAlready = false;
    /// The player left a level without completing it.
    inline static bool ReturningWithoutCompletion = false;
};

}  // namespace tromble
