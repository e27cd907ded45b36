#pragma once
/// One line of the local achievements page: an achievement's title and description (content
/// texts) and whether it is unlocked.
/// Content: {"type": "AchievementRow", "m_id": "Toasty", "m_unlockedContent": "@on",
///           "m_lockedContent": "@off"}.
#include "engine/content/TypeRegistry.h"
#include "game/services/AchievementID.h"

namespace tromble {

class AchievementRow : public engine::Component {
public:
    AchievementID::ID m_id = AchievementID::ID::WitnessWiener;
    engine::Ref<engine::GameObject> m_unlockedContent;
    engine::Ref<engine::GameObject> m_lockedContent;

    bool WantsUpdates() const override { return false; }
    /// Shows the unlocked or the locked look from the kept progress.
    void Refresh();

    static void Reflect(engine::TypeBuilder<AchievementRow>& type);
};

}  // namespace tromble
