#pragma once
/// What SocialManager asks of a game-services client: sign-in, achievement progress,
/// leaderboard scores and the service's own screens. On phones the platform's client; on the
/// desktop LocalGameServices, which keeps everything in the saved store.
#include <cstdint>
#include <functional>
#include <string>

namespace tromble {

class GameServicesClient {
public:
    using Done = std::function<void(bool success)>;

    virtual ~GameServicesClient() = default;

    virtual bool IsSignedIn() const = 0;
    /// Signs in; `done` runs once with the outcome (possibly at once).
    virtual void SignIn(Done done) = 0;
    virtual void SignOut() = 0;
    /// Reports `percent` (0 to 100; 100 unlocks) for achievement `id`.
    virtual void ReportProgress(const std::string& id, double percent, Done done) = 0;
    /// Posts `score` to leaderboard `id`.
    virtual void ReportScore(const std::string& id, std::uint64_t score, Done done) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowLeaderboard(const std::string& id) = 0;
};

}  // namespace tromble
