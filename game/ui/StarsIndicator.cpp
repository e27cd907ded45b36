/*
 * Fills the star total and its maximum on start; nothing here follows later changes, so
 * `ShowMaxStars` must be called again to refresh them.
 */
#include "game/ui/StarsIndicator.h"

#include "game/progress/LevelDefinitions.h"
#include "game/progress/SaveData.h"

namespace tromble {

void StarsIndicator::Reflect(engine::TypeBuilder<StarsIndicator>& type) {
    type.Field("m_currentStarsText", &StarsIndicator::m_currentStarsText)
        .Field("m_maxStarsText", &StarsIndicator::m_maxStarsText);
}
TROMBLE_COMPONENT(StarsIndicator);

void StarsIndicator::ShowMaxStars() {
    if (m_currentStarsText) m_currentStarsText->text = std::to_string(SaveData::GetStarCount());
    // Three stars per story level: 20 levels would give 60.
    if (m_maxStarsText) m_maxStarsText->text = std::to_string(3 * LevelDefinitions::GetStoryLevelCount());
}

}  // namespace tromble
