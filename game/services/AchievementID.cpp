/*
 * Looks up an achievement's service identifier by using its value as the table index.
 */
#include "game/services/AchievementID.h"

#include "engine/core/Log.h"

namespace tromble {

std::string AchievementID::GetPlatformSpecificID(ID id) {
    // A negative value becomes a huge unsigned index, so the single upper bound check catches it
    // too.
    const auto index = static_cast<std::size_t>(id);
    if (index >= AchievementIDs.size()) {
        engine::Log::Error("Unknown achievement " + std::to_string(static_cast<int>(id)));
        return {};
    }
    return AchievementIDs[index];
}

}  // namespace tromble
