#pragma once
/// The desktop's screens of the game services: a popup that opens when the local game services
/// are asked for its screen (achievements, or leaderboards) and refreshes its rows from the
/// kept records each time.
/// Content: {"type": "GameServicesPage", ...the Popup settings..., "m_screen": "Achievements"};
/// its AchievementRow or LeaderboardRow children are found when it opens. Answers to "Popup".
#include "engine/core/Subscription.h"
#include "game/services/LocalGameServices.h"
#include "game/ui/Popup.h"

namespace tromble {

class GameServicesPage : public Popup {
public:
    LocalGameServices::Screen m_screen = LocalGameServices::Screen::Achievements;

    void Start() override;
    /// Opens the page with fresh rows; `board` highlights one leaderboard (empty: none).
    void Show(const std::string& board);

    static void Reflect(engine::TypeBuilder<GameServicesPage>& type);

private:
    engine::Subscription m_requests;
};

}  // namespace tromble

TROMBLE_ENUM(tromble::LocalGameServices::Screen, Achievements, Leaderboards);
