#pragma once
/// Unlocks an achievement: level content binds ReportProgress to its events; the walking
/// figure's deaths call DoReport. Reports go to the game services while signed in.
/// Content: {"type": "ReportAchievement", "m_id": "WitnessWiener"}.
#include "engine/content/TypeRegistry.h"
#include "game/services/AchievementID.h"

namespace tromble {

class ReportAchievement : public engine::Component {
public:
    AchievementID::ID m_id = AchievementID::ID::WitnessWiener;

    bool WantsUpdates() const override { return false; }
    /// Unlocks `m_id`.
    void ReportProgress() { DoReport(m_id); }
    /// Unlocks `id` (100 percent progress).
    static void DoReport(AchievementID::ID id);

    static void Reflect(engine::TypeBuilder<ReportAchievement>& type);
};

}  // namespace tromble
