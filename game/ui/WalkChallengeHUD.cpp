/*
 * Shows the timer panel on request and copies the run's play time into its text on each update,
 * whether or not the panel is shown.
 */
#include "game/ui/WalkChallengeHUD.h"

#include "game/core/GameManager.h"
#include "game/core/TimeFormat.h"

namespace tromble {

void WalkChallengeHUD::Reflect(engine::TypeBuilder<WalkChallengeHUD>& type) {
    type.Field("m_content", &WalkChallengeHUD::m_content).Field("m_timeText", &WalkChallengeHUD::m_timeText);
    type.Operation("SetActive", &WalkChallengeHUD::SetActive);
}
TROMBLE_COMPONENT(WalkChallengeHUD);

void WalkChallengeHUD::SetActive() {
    if (engine::GameObject* content = m_content.Get()) content->SetActive(true);
}

void WalkChallengeHUD::Update() {
    engine::Text* text = m_timeText.Get();
    const GameManager* manager = GameManager::Instance();
    // Without a text or a manager the update is skipped and the last time stays.
    if (!text || !manager) return;
    text->text = TimeFormat::GetTimeAsString(manager->PlayTimer, true, true, true);
}

}  // namespace tromble
