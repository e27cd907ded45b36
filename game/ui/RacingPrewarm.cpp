/*
 * Prepares the popup before a race and then runs its countdown. `Initialize` fills in the saved
 * results before it opens the popup, and `StartGame` hides the popup's content and hands over to
 * the `Countdown` coroutine, which steps through the counts with one-second waits. Objects and
 * fades left empty in content are skipped, so a page may omit them.
 */
#include "game/ui/RacingPrewarm.h"

#include "game/audio/MyAudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/core/GameManager.h"
#include "game/core/TimeFormat.h"
#include "game/progress/SaveData.h"
#include "game/ui/OptionalText.h"
#include "game/ui/ShowObject.h"

namespace tromble {
namespace {

void StartFade(const engine::Ref<ColorFadeEffect>& fade) {
    if (ColorFadeEffect* effect = fade.Get()) effect->StartSequence();
}

}  // namespace

void RacingPrewarm::Reflect(engine::TypeBuilder<RacingPrewarm>& type) {
    ReflectPopup(type);
    type.Field("m_contentNormal", &RacingPrewarm::m_contentNormal)
        .Field("m_buttonLeaderboard", &RacingPrewarm::m_buttonLeaderboard)
        .Field("m_bestTimeText", &RacingPrewarm::m_bestTimeText)
        .Field("m_bestScoreText", &RacingPrewarm::m_bestScoreText)
        .Field("m_countdownContent", &RacingPrewarm::m_countdownContent)
        .Field("m_countdown", &RacingPrewarm::m_countdown)
        .Field("m_tutorialContent", &RacingPrewarm::m_tutorialContent)
        .Field("m_tutorialFade", &RacingPrewarm::m_tutorialFade)
        .Field("m_arrowsFade", &RacingPrewarm::m_arrowsFade);
    type.Operation("ShowTutorial", &RacingPrewarm::ShowTutorial);
}
TROMBLE_COMPONENT(RacingPrewarm);

void RacingPrewarm::Initialize() {
    SetShown(m_contentNormal, true);
    SetShown(m_buttonLeaderboard, true);
    ShowBestResults();
    SetShown(m_tutorialContent, true);
    Open();
}

void RacingPrewarm::ShowBestResults() {
    // Without a current level a default record stands in and both texts show `NoResult`. The best
    // time alone decides: a saved time of 0 with a score of 500 still shows "-" twice.
    const LevelDefinition* level = GameManager::CurrentLevel;
    const SaveData::LevelSaveData saved = level ? SaveData::GetLevelSaveData(*level) : SaveData::LevelSaveData{};
    const bool hasResult = level && saved.BestTime > 0.0f;
    SetOptionalText(m_bestTimeText,
                    hasResult ? TimeFormat::GetTimeAsString(saved.BestTime, true, true, true) : NoResult);
    SetOptionalText(m_bestScoreText, hasResult ? std::to_string(saved.BestScore) : NoResult);
}

void RacingPrewarm::StartGame() {
    SetShown(m_content, false);
    StartCoroutine(Countdown());
}

void RacingPrewarm::ShowTutorial() { SetShown(m_tutorialContent, true); }

// Everything up to the first wait happens together. Counted from there, "3" shows at 0 s, "2" at 1
// s, "1" at 2 s and `StartText` at 3 s, and the content hides at 4 s; the two-second shake thus
// spans the first two counts.
engine::Routine RacingPrewarm::Countdown() {
    StartFade(m_tutorialFade);
    StartFade(m_arrowsFade);
    if (CameraManager* camera = CameraManager::Instance()) camera->Shake(CameraShakeValues(0.03f, 2.0f));
    SetShown(m_countdownContent, true);
    ShowCount("3", &MyAudioManager::Audio_GoalFireworks03);
    co_await engine::WaitForSeconds(1.0f);
    ShowCount("2", &MyAudioManager::Audio_GoalFireworks02);
    co_await engine::WaitForSeconds(1.0f);
    ShowCount("1", &MyAudioManager::Audio_GoalFireworks01);
    co_await engine::WaitForSeconds(1.0f);
    ShowCount(StartText, &MyAudioManager::Audio_GoalCheer);
    co_await engine::WaitForSeconds(1.0f);
    SetShown(m_countdownContent, false);
}

// The sound is a pointer to a member of `MyAudioManager`, so the caller names a clip without
// needing the manager's instance.
void RacingPrewarm::ShowCount(const std::string& text, const AudioClipData MyAudioManager::*sound) {
    SetOptionalText(m_countdown, text);
    MyAudioManager::PlayFlat(sound);
}

}  // namespace tromble
