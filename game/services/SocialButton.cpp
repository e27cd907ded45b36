/*
 * Connects a button's click to one of the service's screens, chosen by m_type. Start makes the
 * connection, and Open asks the running SocialManager, which ignores the request while signed out.
 */
#include "game/services/SocialButton.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/services/SocialManager.h"

namespace tromble {

void SocialButton::Reflect(engine::TypeBuilder<SocialButton>& type) {
    type.Field("m_type", &SocialButton::m_type);
    type.Operation("Open", &SocialButton::Open);
}
TROMBLE_COMPONENT(SocialButton);

void SocialButton::Start() {
    // Without a Button nothing is subscribed, but content can still call Open as a reflected
    // operation.
    if (auto* button = GetComponent<engine::Button>()) m_click = button->onClick.Subscribe([this] { Open(); });
}

void SocialButton::Open() {
    SocialManager* social = SocialManager::Instance();
    if (!social) {
        engine::Log::Warning("SocialButton: no SocialManager is running");
        return;
    }
    switch (m_type) {
        case Type::Achievements:
            social->ShowAchievementsUI();
            break;
        case Type::Leaderboards:
            social->ShowLeaderboardUI();
            break;
        case Type::SpecificLeaderboard:
            // Outside a level there is no board to pick, so the list of all boards opens instead.
            if (GameManager::CurrentLevel) social->ShowLeaderboardUI(GameManager::CurrentLevel->LeaderID);
            else social->ShowLeaderboardUI();
            break;
    }
}

}  // namespace tromble
