#pragma once
/// The game's achievements and their game-services identifiers.
#include <array>
#include <string>

#include "engine/content/EnumTraits.h"
#include "game/progress/GPGSIds.h"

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

    /// Entry i is the identifier of the achievement with value i.
    static constexpr std::array<const char*, 8> AchievementIDs{
        GPGSIds::achievement_witness_wiener, GPGSIds::achievement_its_a_trap, GPGSIds::achievement_toasty,
        GPGSIds::achievement_im_fine,        GPGSIds::achievement_ouch,       GPGSIds::achievement_splat,
        GPGSIds::achievement_what_is_that,   GPGSIds::achievement_kick_it};

    /// The service's identifier of `id`; empty (and an error line) for a value that names none.
    static std::string GetPlatformSpecificID(ID id);
};

}  // namespace tromble

TROMBLE_ENUM(tromble::AchievementID::ID, WitnessWiener, ItsATrap, Toasty, ImFine, Ouch, Splat, WhatIsThat, KickIt);
