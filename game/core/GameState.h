#pragma once
/// State of a level run and the mode of the level.
#include "engine/content/EnumTraits.h"

namespace tromble {

enum class GameState { WaitingForStart = 0, Ingame = 1, InCutscene = 2, LevelEnd = 3, WaitingForRevive = 4 };
enum class GameMode { Walking = 0, Racing = 1 };

}  // namespace tromble

TROMBLE_ENUM(tromble::GameState, WaitingForStart, Ingame, InCutscene, LevelEnd, WaitingForRevive);
TROMBLE_ENUM(tromble::GameMode, Walking, Racing);
