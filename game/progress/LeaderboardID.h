#pragma once
/// The game-services leaderboards that racing scores are posted to, and their service identifiers.
#include <string>

namespace tromble {

class LeaderboardID {
public:
    enum class ID {
        None = 0,
        KitchenScore = 1,
        BackyardScore = 2,
        GymScore = 3,
    };

    /// The service's identifier of the board ("leaderboard_kitchen_rally", ...); empty for `None`
    /// and for a value that names no board (the latter also logs an error).
    static std::string GetPlatformSpecificID(ID id);
};

}  // namespace tromble
