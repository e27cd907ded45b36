#pragma once
/// Unlocks achievements. The game-services client is not built yet: reports are written to the
/// log (debug level).
#include "game/services/AchievementID.h"

namespace tromble {

class ReportAchievement {
public:
    /// Unlocks achievement `id`.
    static void DoReport(AchievementID::ID id);
};

}  // namespace tromble
