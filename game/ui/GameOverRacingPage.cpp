/*
 * Turns a race result into a score, saves and reports it, then plays the parts of the score as a
 * running count. SetFinalStats has to come before Activate, because ScoreSequence reads the
 * m_finalStats and m_highscoreAchieved it leaves behind. CountUp moves m_currentTotalScore forward
 * and Update copies that number to the total text, so the total climbs in step with the part being
 * counted.
 */
#include "game/ui/GameOverRacingPage.h"

#include "engine/core/Time.h"
#include "game/audio/MyAudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/TimeFormat.h"
#include "game/progress/SaveData.h"
#include "game/racing/race/RacingLevelData.h"
#include "game/services/GameServices.h"
#include "game/ui/OptionalText.h"
#include "game/ui/ShowObject.h"

namespace tromble {
void GameOverRacingPage::Reflect(engine::TypeBuilder<GameOverRacingPage>& type) {
    type.Field("m_buttons", &GameOverRacingPage::m_buttons)
        .Field("m_timeText", &GameOverRacingPage::m_timeText)
        .Field("m_rankText", &GameOverRacingPage::m_rankText)
        .Field("m_timePointsText", &GameOverRacingPage::m_timePointsText)
        .Field("m_rankPointsText", &GameOverRacingPage::m_rankPointsText)
        .Field("m_physicsPointsText", &GameOverRacingPage::m_physicsPointsText)
        .Field("m_totalPointsText", &GameOverRacingPage::m_totalPointsText)
        .Field("m_highscoreText", &GameOverRacingPage::m_highscoreText)
        .Field("m_scoreScrollTime", &GameOverRacingPage::m_scoreScrollTime)
        .Field("m_delayBetweenScrolls", &GameOverRacingPage::m_delayBetweenScrolls);
    type.Operation("Activate", &GameOverRacingPage::Activate);
}
TROMBLE_COMPONENT(GameOverRacingPage);

void GameOverRacingPage::SetFinalStats(float time, int rank, int pScore) {
    SetOptionalText(m_timeText, TimeFormat::GetTimeAsString(time, true, true, true));
    m_finalStats = RaceScore::Of(time, rank, pScore, RacingLevelData::CurrentTimePoints());
    SetOptionalText(m_rankText, std::to_string(rank + 1));
    SetOptionalText(m_highscoreText, "");
    if (GameManager::CurrentLevel) SaveAndReport(m_finalStats.Total(), time);
}

void GameOverRacingPage::SaveAndReport(int score, float time) {
    const LevelDefinition& level = *GameManager::CurrentLevel;
    // Saving comes before reading the best back, so the best already includes this race. With 900
    // saved, a score of 1000 reads back 1000 and counts as a new best, while 800 reads back 900
    // and shows that.
    SaveData::SaveLevelData(level, score, time);
    const int best = SaveData::GetLevelSaveData(level).BestScore;
    m_highscoreAchieved = score >= best;
    SetOptionalText(m_highscoreText, m_highscoreAchieved ? NewBestText : BestScorePrefix + std::to_string(best));
    const std::string board = LeaderboardID::GetPlatformSpecificID(level.LeaderID);
    // A level with no board id on this platform is still saved, just not reported.
    if (!board.empty()) GameServices::Current().ReportScore(board, score);
}

void GameOverRacingPage::Activate() { StartCoroutine(ScoreSequence()); }

engine::Routine GameOverRacingPage::ScoreSequence() {
    // Starts the total from zero again, since each CountUp adds to what the previous one left.
    m_currentTotalScore = 0;
    MyAudioManager::PlayFlat(&MyAudioManager::Audio_WineGlassHit01);
    // Only the object is hidden; the text written by SetFinalStats stays in it until the count is
    // over.
    if (engine::Text* line = m_highscoreText.Get()) line->gameObject().SetActive(false);
    co_await engine::WaitForSeconds(1.0f);
    co_await CountUp(m_timePointsText, m_finalStats.TimePoints);
    co_await engine::WaitForSeconds(m_delayBetweenScrolls);
    co_await CountUp(m_rankPointsText, m_finalStats.RankPoints);
    co_await engine::WaitForSeconds(m_delayBetweenScrolls);
    co_await CountUp(m_physicsPointsText, m_finalStats.PhysicsPoints);
    co_await engine::WaitForSeconds(1.0f);
    if (m_highscoreAchieved) MyAudioManager::PlayFlat(&MyAudioManager::Audio_RacingHighScore01);
    if (engine::Text* line = m_highscoreText.Get()) line->gameObject().SetActive(true);
    SetShown(m_buttons, true);
}

engine::Routine GameOverRacingPage::CountUp(engine::Ref<engine::Text> text, int value) {
    // The sound loops, so it is kept in m_countSound to be stopped when this part ends.
    m_countSound = engine::Ref<engine::AudioSource>(
        MyAudioManager::PlayFlat(&MyAudioManager::Audio_VacuumCleanerLoop, true));
    // The total reached by the earlier parts. With base 500 and value 300, t = 0.5 shows +150 and
    // a total of 650.
    const int base = m_currentTotalScore;
    // m_scoreScrollTime works as a speed and must be above zero for the loop to end: 2 makes a
    // part last half a second.
    for (float t = 0.0f; t <= 1.0f; t += engine::Time::DeltaTime() * m_scoreScrollTime) {
        const int shown = static_cast<int>(static_cast<float>(value) * t);
        SetOptionalText(text, "+" + std::to_string(shown));
        m_currentTotalScore = base + shown;
        co_await engine::NextFrame();
    }
    // The loop leaves once t passes 1, so its last frame usually falls short: at t = 0.75 a value
    // of 300 shows 225. These writes set the exact end, which the next part builds on.
    SetOptionalText(text, "+" + std::to_string(value));
    m_currentTotalScore = base + value;
    if (engine::AudioSource* sound = m_countSound.Get()) sound->Stop();
}

void GameOverRacingPage::Update() { SetOptionalText(m_totalPointsText, std::to_string(m_currentTotalScore)); }

}  // namespace tromble
