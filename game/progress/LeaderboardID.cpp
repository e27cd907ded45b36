/*
 * Maps a board value to its service identifier by using the value as an array position.
 */
#include "game/progress/LeaderboardID.h"

#include "engine/core/Log.h"

namespace tromble {

std::string LeaderboardID::GetPlatformSpecificID(ID id) {
    // A negative value becomes a huge index here, so the single comparison below rejects it too.
    const auto index = static_cast<std::size_t>(id);
    if (index >= LeaderboardIDs.size()) {
        engine::Log::Error("Unknown leaderboard " + std::to_string(static_cast<int>(id)));
        return {};
    }
    return LeaderboardIDs[index];
}

}  // namespace tromble
