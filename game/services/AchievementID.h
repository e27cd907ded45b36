#pragma once
/// The game's achievements.
#include "engine/content/EnumTraits.h"

namespace tromble {

class AchievementID {
public:
    enum class ID {
        WitnessWiener = 0,
        ItsATrap = 1,
        Toasty = 2,
        ImFine = 3,
        Ouch = 4,
        Splat = 5,
        WhatIsThat = 6,
        KickIt = 7
    };
};

}  // namespace tromble

TROMBLE_ENUM(tromble::AchievementID::ID, WitnessWiener, ItsATrap, Toasty, ImFine, Ouch, Splat, WhatIsThat, KickIt);
