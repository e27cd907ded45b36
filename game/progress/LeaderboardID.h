#pragma once
/// The game-services leaderboards that racing scores are posted to, and their service identifiers.
#include <array>
#include <string>

#include "engine/content/EnumTraits.h"
#include "game/progress/GPGSIds.h"

namespace tromble {

class LeaderboardID {
public:
    enum class ID {
        None = 0,
        KitchenScore = 1,
        BackyardScore = 2,
        GymScore = 3,
    };

    /// Entry i is the identifier of the board with value i.
    static constexpr std::array<const char*, 4> LeaderboardIDs{"", GPGSIds::leaderboard_kitchen_rally,
                                                               GPGSIds::leaderboard_yard_race,
                                                               GPGSIds::leaderboard_gym_run};

    /// The service's identifier of the board ("leaderboard_kitchen_rally", ...); empty for `None`
    /// and for a value that names no board (the latter also logs an error).
    static std::string GetPlatformSpecificID(ID id);
};

}  // namespace tromble

TROMBLE_ENUM(tromble::LeaderboardID::ID, None, KitchenScore, BackyardScore, GymScore);
