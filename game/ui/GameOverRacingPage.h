#pragma once
/// The racing score page inside the level-end page: the race time, the finishing position, the
/// three parts of the score counted up one after the other, the total and the best-score line.
///
/// Rules:
/// - `SetFinalStats(time, rank, points)` (rank 0-based) computes the score by the race's time
///   rule (RaceScore). With a level being played it saves the result (the higher score and the
///   lower time are kept), shows "最佳 " and the saved best when the score is below it, else
///   "刷新你的最高分!" (equalling the best counts as a new best), and reports the score to the
///   level's leaderboard. Without a level nothing is saved or reported and the line stays empty.
/// - `Activate()` starts the count: `Audio_WineGlassHit01`, the best-score line hidden, 1 s;
///   each part counts from 0 to its value in 1 / `m_scoreScrollTime` seconds with the looped
///   `Audio_VacuumCleanerLoop`, ending exactly on the value, `m_delayBetweenScrolls` between
///   parts, 1 s after the last; then `Audio_RacingHighScore01` for a new best, and the
///   best-score line and `m_buttons` appear. The total text follows the count every frame.
/// Content: {"type": "GameOverRacingPage", "m_buttons": "@buttons", "m_timeText": "@time", ...}
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/racing/race/RaceScore.h"

namespace tromble {

class GameOverRacingPage : public engine::Component {
public:
    inline static const std::string BestScorePrefix = "最佳 ";
    inline static const std::string NewBestText = "刷新你的最高分!";

    engine::Ref<engine::GameObject> m_buttons;
    engine::Ref<engine::Text> m_timeText;
    engine::Ref<engine::Text> m_rankText;
    engine::Ref<engine::Text> m_timePointsText;
    engine::Ref<engine::Text> m_rankPointsText;
    engine::Ref<engine::Text> m_physicsPointsText;
    engine::Ref<engine::Text> m_totalPointsText;
    engine::Ref<engine::Text> m_highscoreText;
    float m_scoreScrollTime = 1.0f;
    float m_delayBetweenScrolls = 0.5f;

    // Runtime state.
    RaceScore m_finalStats;
    int m_currentTotalScore = 0;
    bool m_highscoreAchieved = false;

    void Update() override;

    void SetFinalStats(float time, int rank, int pScore);
    /// Starts the score sequence.
    void Activate();
    engine::Routine ScoreSequence();

    static void Reflect(engine::TypeBuilder<GameOverRacingPage>& type);

private:
    engine::Routine CountUp(engine::Ref<engine::Text> text, int value);
    void SaveAndReport(int score, float time);

    engine::Ref<engine::AudioSource> m_countSound;
};

}  // namespace tromble
