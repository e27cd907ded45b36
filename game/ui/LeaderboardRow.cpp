/*
 * Shows a board's best local score, or a placeholder, and lights the row that was asked for; it
 * gets no updates, so Refresh must be called.
 */
#include "game/ui/LeaderboardRow.h"

#include "game/services/LocalGameServices.h"

namespace tromble {

void LeaderboardRow::Reflect(engine::TypeBuilder<LeaderboardRow>& type) {
    type.Field("m_board", &LeaderboardRow::m_board)
        .Field("m_score", &LeaderboardRow::m_score)
        .Field("m_highlight", &LeaderboardRow::m_highlight);
}
TROMBLE_COMPONENT(LeaderboardRow);

void LeaderboardRow::Refresh(const std::string& requestedBoard) {
    // Also compared with requestedBoard, which must therefore be a platform identifier.
    const std::string id = LeaderboardID::GetPlatformSpecificID(m_board);
    const auto best = LocalGameServices::BestScore(id);
    if (m_score) m_score->text = best ? std::to_string(*best) : kNoScore;
    // An empty request lights no row.
    if (m_highlight) m_highlight->SetActive(!requestedBoard.empty() && requestedBoard == id);
}

}  // namespace tromble
