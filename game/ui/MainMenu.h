#pragma once
/// The main menu. So far only the level it opens on after a completed level.
#include "game/progress/LevelDefinition.h"

namespace tromble {

class MainMenu {
public:
    /// The level the menu opens on (the one after the last completed level), or none.
    inline static const LevelDefinition* NextLevel = nullptr;
};

}  // namespace tromble
