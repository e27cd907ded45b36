/*
 * Waits for requests from the local game services and, when one names its own screen, opens the
 * popup and refreshes the achievement and leaderboard rows below it.
 */
#include "game/ui/GameServicesPage.h"

#include "game/ui/AchievementRow.h"
#include "game/ui/LeaderboardRow.h"

namespace tromble {

void GameServicesPage::Reflect(engine::TypeBuilder<GameServicesPage>& type) {
    ReflectPopup(type);
    type.Field("m_screen", &GameServicesPage::m_screen);
}
TROMBLE_COMPONENT(GameServicesPage);

void GameServicesPage::Start() {
    Popup::Start();
    m_requests = LocalGameServices::OnScreenRequested.Subscribe(
        [this](LocalGameServices::Screen screen, const std::string& board) {
            // Requests for either screen arrive here, so a Leaderboards request leaves an
            // Achievements page as it is.
            if (screen == m_screen) Show(board);
        });
}

void GameServicesPage::Show(const std::string& board) {
    Open();
    for (AchievementRow* row : gameObject().GetComponentsInChildren<AchievementRow>(true)) row->Refresh();
    for (LeaderboardRow* row : gameObject().GetComponentsInChildren<LeaderboardRow>(true)) row->Refresh(board);
}

}  // namespace tromble
