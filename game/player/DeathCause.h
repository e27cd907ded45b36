#pragma once
/// How the walking figure died: the level object that kills it names the cause, the figure
/// reacts to it, and the in-game interface captions it.
#include "engine/content/EnumTraits.h"

namespace tromble {

enum class DeathCause { NotOnGround = 0, Burnt = 1, Squished = 2, Cut = 3, Drown = 4, Hit = 5 };

}  // namespace tromble

TROMBLE_ENUM(tromble::DeathCause, NotOnGround, Burnt, Squished, Cut, Drown, Hit);
