/*
 * Translates an achievement into the platform's identifier and reports it at 100 percent;
 * repeating this for an unlocked one leaves the local store unchanged.
 */
#include "game/services/ReportAchievement.h"

#include "game/services/SocialManager.h"

namespace tromble {

void ReportAchievement::Reflect(engine::TypeBuilder<ReportAchievement>& type) {
    type.Field("m_id", &ReportAchievement::m_id);
    type.Operation("ReportProgress", &ReportAchievement::ReportProgress);
}
TROMBLE_COMPONENT(ReportAchievement);

void ReportAchievement::DoReport(AchievementID::ID id) {
    SocialManager::ReportProgress(AchievementID::GetPlatformSpecificID(id), 100.0);
}

}  // namespace tromble
