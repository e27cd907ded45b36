/*
 * Keeps game-service results in the key-value store, under a prefix plus the id. A report reads
 * the kept value first and writes only a greater one, so a lower or repeated report still
 * succeeds. Sign-in and reports call `done` before they return, so the caller's callback runs
 * inside its own call. The signed-in flag is not checked here; SocialManager tests it before it
 * reports or opens a screen.
 */
#include "game/services/LocalGameServices.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace tromble {
namespace {
const std::string kAchievementPrefix = "GameServicesAchievement";
const std::string kScorePrefix = "GameServicesScore";
}  // namespace

void LocalGameServices::SignIn(Done done) {
    m_signedIn = true;
    if (done) done(true);
}

double LocalGameServices::AchievementProgress(const std::string& id) {
    return engine::Store().GetFloat(kAchievementPrefix + id, 0.0f);
}

// The whole text must parse as a number: "120" gives 120, while "12x", an empty text or a value
// beyond 64 bits gives none, and the next posted score then replaces it.
std::optional<std::uint64_t> LocalGameServices::BestScore(const std::string& id) {
    const std::string text = engine::Store().GetString(kScorePrefix + id);
    std::uint64_t score = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return score;
}

void LocalGameServices::ReportProgress(const std::string& id, double percent, Done done) {
    if (id.empty()) {
        if (done) done(false);
        return;
    }
    const double kept = AchievementProgress(id);
    const double clamped = std::clamp(percent, 0.0, 100.0);
    // Once 100 is kept no clamped value can exceed it, so the unlock is logged once.
    if (clamped > kept) {
        engine::Store().SetFloat(kAchievementPrefix + id, static_cast<float>(clamped));
        if (clamped >= 100.0) engine::Log::Info("Achievement unlocked: " + id);
    }
    if (done) done(true);
}

void LocalGameServices::ReportScore(const std::string& id, std::uint64_t score, Done done) {
    if (id.empty()) {
        if (done) done(false);
        return;
    }
    const auto best = BestScore(id);
    // A first score of 0 is stored too, since no best exists yet. Decimal text keeps all 64 bits,
    // which a float would round.
    if (!best || score > *best) engine::Store().SetString(kScorePrefix + id, std::to_string(score));
    if (done) done(true);
}

void LocalGameServices::ShowAchievements() { OnScreenRequested.Invoke(Screen::Achievements, std::string()); }
void LocalGameServices::ShowLeaderboards() { OnScreenRequested.Invoke(Screen::Leaderboards, std::string()); }
void LocalGameServices::ShowLeaderboard(const std::string& id) { OnScreenRequested.Invoke(Screen::Leaderboards, id); }

}  // namespace tromble
