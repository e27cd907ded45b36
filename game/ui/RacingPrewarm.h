#pragma once
/// The popup before a race: the level's best time and score and a steering tutorial until the
/// first press, then the countdown "3", "2", "1", "开始" while the race goes live.
///
/// Rules:
/// - `Initialize()` (the introduction ended): the normal content and the leaderboard button
///   shown; best time (minutes:seconds.hundredths) and best score from the saved result of the
///   level being played when its best time is above 0, else "-" in both; the tutorial shown;
///   the popup opens.
/// - `StartGame()` (the start press): the popup's content hides and the countdown runs: both
///   fades start, the camera shakes (0.03 for 2 s), the countdown content shows "3" with
///   `Audio_GoalFireworks03`, 1 s, "2" with `Audio_GoalFireworks02`, 1 s, "1" with
///   `Audio_GoalFireworks01`, 1 s, "开始" with `Audio_GoalCheer` (the moment the car drives),
///   1 s, then hides. Waits are scaled time; the countdown content lies outside the popup's
///   content.
/// Content: {"type": "RacingPrewarm", ...the Popup settings..., "m_countdown": "@count", ...}
#include "engine/ui/Text.h"
#include "game/audio/MyAudioManager.h"
#include "game/level/ColorFadeEffect.h"
#include "game/ui/Popup.h"

namespace tromble {

class RacingPrewarm : public Popup {
public:
    inline static const std::string NoResult = "-";
    inline static const std::string StartText = "开始";

    engine::Ref<engine::GameObject> m_contentNormal;
    engine::Ref<engine::GameObject> m_buttonLeaderboard;
    engine::Ref<engine::Text> m_bestTimeText;
    engine::Ref<engine::Text> m_bestScoreText;
    engine::Ref<engine::GameObject> m_countdownContent;
    engine::Ref<engine::Text> m_countdown;
    engine::Ref<engine::GameObject> m_tutorialContent;
    engine::Ref<ColorFadeEffect> m_tutorialFade;
    engine::Ref<ColorFadeEffect> m_arrowsFade;

    bool WantsUpdates() const override { return false; }

    void Initialize();
    void StartGame();
    void ShowTutorial();
    engine::Routine Countdown();

    static void Reflect(engine::TypeBuilder<RacingPrewarm>& type);

private:
    void ShowBestResults();
    void ShowCount(const std::string& text, const AudioClipData MyAudioManager::*sound);
};

}  // namespace tromble
