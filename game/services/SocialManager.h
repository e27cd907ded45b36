#pragma once
/// The game's link to its game services: it activates the client at start and signs in
/// automatically unless the player declined or a sign-in failed before ("AuthenticationChoise"
/// "false"); its class-wide operations report achievements and scores while signed in, and
/// drop them (not queued) while signed out. Survives scene loads.
///
/// The client is the desktop's LocalGameServices unless a platform or a test installs another
/// with SetClient.
/// Content: {"type": "SocialManager"} in the start-up scene.
#include <cstdint>
#include <memory>
#include <string>

#include "game/core/SingletonBehaviour.h"
#include "game/progress/LeaderboardID.h"
#include "game/services/GameServicesClient.h"

namespace tromble {

class SocialManager : public SingletonBehaviour<SocialManager> {
public:
    /// Saved key of the last sign-in outcome, "true" or "false".
    inline static const std::string kAuthenticationKey = "AuthenticationChoise";

    static GameServicesClient& Client();
    /// Replaces the client (null: back to the local one).
    static void SetClient(std::unique_ptr<GameServicesClient> client);

    void Start() override;
    bool WantsUpdates() const override { return false; }

    static bool IsSignedIn() { return Client().IsSignedIn(); }
    /// The settings' sign-in: nothing when signed in; `signedIn` runs after a successful one.
    static void SignIn(const std::function<void()>& signedIn);
    /// The settings' sign-out; the choice is saved, so later starts do not sign in.
    static void SignOut();

    static void ReportProgress(const std::string& id, double progress);
    static void ReportHighscore(const std::string& id, std::uint64_t score);
    void ShowAchievementsUI();
    void ShowLeaderboardUI();
    void ShowLeaderboardUI(LeaderboardID::ID id);

    static void Reflect(engine::TypeBuilder<SocialManager>& type);
};

}  // namespace tromble
