#include "game/services/GameServices.h"

#include "engine/core/Log.h"
#include "game/services/SocialManager.h"

namespace tromble {
namespace {

/// Posts through SocialManager: while the player is signed in, to the game-services client (on
/// the desktop the local one, which keeps the best score of each board).
class SocialGameServices : public GameServices {
public:
    void ReportScore(const std::string& leaderboardId, long score) override {
        if (score < 0) {
            engine::Log::Warning("Leaderboard " + leaderboardId + ": a negative score " + std::to_string(score) +
                                 " is not posted");
            return;
        }
        SocialManager::ReportHighscore(leaderboardId, static_cast<std::uint64_t>(score));
    }
};

std::unique_ptr<GameServices>& Installed() {
    static std::unique_ptr<GameServices> client = std::make_unique<SocialGameServices>();
    return client;
}

}  // namespace

GameServices& GameServices::Current() { return *Installed(); }

void GameServices::Install(std::unique_ptr<GameServices> client) {
    Installed() = client ? std::move(client) : std::make_unique<SocialGameServices>();
}

}  // namespace tromble
