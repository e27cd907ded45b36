#pragma once
/// The manager of a level run. For now it holds the class-wide choice of level, which outlives
/// scene loads: the episode pages set it before they load the level's scene, and the level's
/// managers read it when they are created. The run's state machine builds on this class.
#include "game/progress/LevelDefinition.h"

namespace tromble {

class GameManager {
public:
    /// The level being played, from the level table; none when a level scene is started
    /// directly (it then plays without missions or stars).
    inline static const LevelDefinition* CurrentLevel = nullptr;
};

}  // namespace tromble
