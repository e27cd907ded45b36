/*
 * Routes sign-in, reports and screen requests to one shared client, which Client() creates on
 * first use. The static operations need no SocialManager instance, as they touch only that client
 * and the saved store. The saved choice links runs of the game: sign-in and sign-out write it, and
 * Start reads it to decide whether to sign in.
 */
#include "game/services/SocialManager.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/services/LocalGameServices.h"

namespace tromble {
namespace {
// Holds null until Client() fills it, so a client installed before the first use avoids building
// the local one.
std::unique_ptr<GameServicesClient>& InstalledClient() {
    static std::unique_ptr<GameServicesClient> client;
    return client;
}

void SaveChoice(bool signedIn) {
    engine::Store().SetString(SocialManager::kAuthenticationKey, signedIn ? "true" : "false");
}
}  // namespace

void SocialManager::Reflect(engine::TypeBuilder<SocialManager>& type) {
    ReflectSingleton(type);
    type.Operation("ShowAchievementsUI", &SocialManager::ShowAchievementsUI);
}
TROMBLE_COMPONENT(SocialManager);

GameServicesClient& SocialManager::Client() {
    auto& client = InstalledClient();
    if (!client) client = std::make_unique<LocalGameServices>();
    return *client;
}

void SocialManager::SetClient(std::unique_ptr<GameServicesClient> client) { InstalledClient() = std::move(client); }

void SocialManager::Start() {
    if (Client().IsSignedIn()) return;
    // Only the exact text "false" stops the attempt; a missing key still signs in.
    if (engine::Store().GetString(kAuthenticationKey) == "false") return;
    Client().SignIn([](bool success) {
        engine::Log::Info(success ? "Authentication successful" : "Authentication failed");
        // A failure here is saved as "false", so later starts stay signed out until a sign-in from
        // the settings succeeds.
        SaveChoice(success);
    });
}

// After a sign-out the key holds "false"; a success here turns it into "true", and the next Start
// signs in again. `signedIn` is not called on failure, nor when the player is already signed in.
void SocialManager::SignIn(const std::function<void()>& signedIn) {
    if (Client().IsSignedIn()) return;
    // `signedIn` is captured by copy because the client may answer after the caller's reference
    // has ended.
    Client().SignIn([signedIn](bool success) {
        if (!success) {
            engine::Log::Info("Authentication failed");
            SaveChoice(false);
            return;
        }
        engine::Log::Info("Authentication successful");
        // The choice is saved as given; a fresh install without the key keeps trying at start.
        if (engine::Store().HasKey(kAuthenticationKey)) SaveChoice(true);
        if (signedIn) signedIn();
    });
}

void SocialManager::SignOut() {
    Client().SignOut();
    SaveChoice(false);
}

void SocialManager::ReportProgress(const std::string& id, double progress) {
    if (!IsSignedIn()) return;
    // The id and progress are copied for the log line, as the answer can arrive after this call
    // returns.
    Client().ReportProgress(id, progress, [id, progress](bool success) {
        if (success) {
            std::ostringstream text;
            text << "Reported achievement: " << id << " with progress: " << progress;
            engine::Log::Info(text.str());
        } else {
            engine::Log::Info("Failed to report achievement: " + id);
        }
    });
}

void SocialManager::ReportHighscore(const std::string& id, std::uint64_t score) {
    if (!IsSignedIn()) return;
    Client().ReportScore(id, score, [id](bool success) {
        engine::Log::Info((success ? "Reported leaderboard: " : "Failed to report leaderboard: ") + id);
    });
}

void SocialManager::ShowAchievementsUI() {
    if (IsSignedIn()) Client().ShowAchievements();
}

void SocialManager::ShowLeaderboardUI() {
    if (IsSignedIn()) Client().ShowLeaderboards();
}

// The client knows boards by the platform's identifiers, so the game's own id is translated first.
void SocialManager::ShowLeaderboardUI(LeaderboardID::ID id) {
    if (IsSignedIn()) Client().ShowLeaderboard(LeaderboardID::GetPlatformSpecificID(id));
}

}  // namespace tromble
