#pragma once
/// The desktop's game services: no account and no network. Sign-in always succeeds and lasts
/// until sign-out (the game remembers the choice itself, under "AuthenticationChoise").
/// Achievement progress and the best score of each leaderboard are kept in the saved store, so
/// they survive restarts:
///   "GameServicesAchievement" + id  float, percent, the highest reported (100: unlocked);
///   "GameServicesScore" + id        string, decimal, the highest posted score.
/// A report never lowers a kept value. The service's screens are the game's own pages, which
/// listen to OnScreenRequested.
#include <optional>

#include "engine/core/Event.h"
#include "game/services/GameServicesClient.h"

namespace tromble {

class LocalGameServices : public GameServicesClient {
public:
    enum class Screen { Achievements, Leaderboards };

    /// A screen of the service was asked for; the board's id, or empty for all boards.
    inline static engine::Event<LocalGameServices, Screen, std::string> OnScreenRequested;

    bool IsSignedIn() const override { return m_signedIn; }
    void SignIn(Done done) override;
    void SignOut() override { m_signedIn = false; }
    void ReportProgress(const std::string& id, double percent, Done done) override;
    void ReportScore(const std::string& id, std::uint64_t score, Done done) override;
    void ShowAchievements() override;
    void ShowLeaderboards() override;
    void ShowLeaderboard(const std::string& id) override;

    /// The kept progress of achievement `id`, 0 to 100.
    static double AchievementProgress(const std::string& id);
    static bool IsUnlocked(const std::string& id) { return AchievementProgress(id) >= 100.0; }
    /// The kept best score of board `id`, or none when nothing was posted.
    static std::optional<std::uint64_t> BestScore(const std::string& id);

private:
    bool m_signedIn = false;
};

}  // namespace tromble
