#pragma once
/// The game-services client that racing scores go to. The game reports through `Current()`,
/// which posts through SocialManager (dropped while signed out; on the desktop the local game
/// services keep the best score of each board) unless a test installs another. Deliberately
/// small: the leaderboard score is the one report made.
#include <memory>
#include <string>

namespace tromble {

class GameServices {
public:
    virtual ~GameServices() = default;

    /// Posts `score` to the leaderboard with the service's identifier `leaderboardId`.
    virtual void ReportScore(const std::string& leaderboardId, long score) = 0;

    /// The installed client, or the default that posts through SocialManager.
    static GameServices& Current();
    /// Installs `client`; null puts the SocialManager default back.
    static void Install(std::unique_ptr<GameServices> client);
};

}  // namespace tromble
