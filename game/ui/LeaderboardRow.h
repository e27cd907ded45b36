#pragma once
/// One line of the local leaderboard page: a race's board (its name is a content text) with the
/// best score posted to it, and a highlight when that board was asked for.
/// Content: {"type": "LeaderboardRow", "m_board": "KitchenScore", "m_score": "@score",
///           "m_highlight": "@glow"}.
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/progress/LeaderboardID.h"

namespace tromble {

class LeaderboardRow : public engine::Component {
public:
    /// Shown for a board without a score.
    inline static const std::string kNoScore = "暂无成绩";

    LeaderboardID::ID m_board = LeaderboardID::ID::KitchenScore;
    engine::Ref<engine::Text> m_score;
    engine::Ref<engine::GameObject> m_highlight;

    bool WantsUpdates() const override { return false; }
    /// Shows the best score; highlighted when `requestedBoard` is this board's identifier.
    void Refresh(const std::string& requestedBoard);

    static void Reflect(engine::TypeBuilder<LeaderboardRow>& type);
};

}  // namespace tromble
