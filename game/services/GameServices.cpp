#include "game/services/GameServices.h"

#include "engine/core/Log.h"

namespace tromble {
namespace {

class LoggingGameServices : public GameServices {
public:
    void ReportScore(const std::string& leaderboardId, long score) override {
        engine::Log::Info("Leaderboard " + leaderboardId + ": score " + std::to_string(score) +
                          " (no game-services client; kept local)");
    }
};

std::unique_ptr<GameServices>& Installed() {
    static std::unique_ptr<GameServices> client = std::make_unique<LoggingGameServices>();
    return client;
}

}  // namespace

GameServices& GameServices::Current() { return *Installed(); }

void GameServices::Install(std::unique_ptr<GameServices> client) {
    Installed() = client ? std::move(client) : std::make_unique<LoggingGameServices>();
}

}  // namespace tromble
