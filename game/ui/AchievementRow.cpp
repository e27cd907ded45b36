/*
 * Switches a row between its unlocked and locked objects. Nothing here watches the progress, so
 * the look stays as it was until Refresh is called again.
 */
#include "game/ui/AchievementRow.h"

#include "game/services/LocalGameServices.h"

namespace tromble {

void AchievementRow::Reflect(engine::TypeBuilder<AchievementRow>& type) {
    type.Field("m_id", &AchievementRow::m_id)
        .Field("m_unlockedContent", &AchievementRow::m_unlockedContent)
        .Field("m_lockedContent", &AchievementRow::m_lockedContent);
}
TROMBLE_COMPONENT(AchievementRow);

void AchievementRow::Refresh() {
    // The progress is looked up by the platform's ID, so m_id is converted first.
    const bool unlocked = LocalGameServices::IsUnlocked(AchievementID::GetPlatformSpecificID(m_id));
    if (m_unlockedContent) m_unlockedContent->SetActive(unlocked);
    if (m_lockedContent) m_lockedContent->SetActive(!unlocked);
}

}  // namespace tromble
