#include "game/services/ReportAchievement.h"

#include "engine/core/Log.h"

namespace tromble {

void ReportAchievement::DoReport(AchievementID::ID id) {
    engine::Log::Debug("Achievement reported: " + engine::EnumToString(id));
}

}  // namespace tromble
