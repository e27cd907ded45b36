#pragma once
/// The racing HUD: points, race time, rank and laps, every frame of a racing level.
///
/// Rules:
/// - points text := the game manager's `Points`; every timer text := the play timer as
///   minutes:seconds.hundredths (1:05.37); every rank text := "1st", "2nd", "3rd" for the first
///   three places, empty below; every lap text := clamp(`Lap`, 1, laps) "/" laps (1/3 before the
///   start, and it stays at the last lap after the line);
/// - while enabled it listens to the game manager: points added plays the points animator's
///   default clip; a lap added shows the final-lap banner when the lap is now the last one, then
///   plays the laps animator's default clip;
/// - `SetActive(active)` shows or hides `m_content` and always shows `m_contentRegular`;
///   `OnGameOver()` hides the points, timer, laps and rank groups.
/// Content: {"type": "RacingHUD", "m_content": "@hud", "m_pointsText": "@points", ...}
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Text.h"

namespace tromble {

class RacingHUD : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_content;
    engine::Ref<engine::GameObject> m_contentRegular;
    engine::Ref<engine::Text> m_pointsText;
    std::vector<engine::Ref<engine::Text>> m_rankTexts;
    std::vector<engine::Ref<engine::Text>> m_timerTexts;
    std::vector<engine::Ref<engine::Text>> m_lapTexts;
    engine::Ref<engine::GameObject> m_contentPoints;
    engine::Ref<engine::GameObject> m_contentTimer;
    engine::Ref<engine::GameObject> m_contentLaps;
    engine::Ref<engine::GameObject> m_contentRank;
    engine::Ref<engine::Animation> m_pointsAnimator;
    engine::Ref<engine::Animation> m_lapsAnimator;

    /// The rank caption of a 0-based place: "1st", "2nd", "3rd", else empty.
    static std::string RankText(int rank);
    /// The lap caption: clamp(lap, 1, laps) "/" laps.
    static std::string LapText(int lap, int laps);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetActive(bool active);
    void OnGameOver();

    static void Reflect(engine::TypeBuilder<RacingHUD>& type);

private:
    void AnimatePoints();
    void AnimateLaps();

    std::vector<engine::Subscription> m_subscriptions;
};

}  // namespace tromble
