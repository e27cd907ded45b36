#include "game/progress/LeaderboardID.h"

#include <array>

#include "engine/core/Log.h"

namespace tromble {

namespace {

// Entry i is the identifier of the board with value i.
constexpr std::array<const char*, 4> kLeaderboardIDs = {
    "",
    "leaderboard_kitchen_rally",
    "leaderboard_yard_race",
    "leaderboard_gym_run",
};

}  // namespace

std::string LeaderboardID::GetPlatformSpecificID(ID id) {
    const auto index = static_cast<std::size_t>(id);
    if (index >= kLeaderboardIDs.size()) {
        engine::Log::Error("Unknown leaderboard " + std::to_string(static_cast<int>(id)));
        return {};
    }
    return kLeaderboardIDs[index];
}

}  // namespace tromble
