#pragma once
/// The level-end page: the missions panel under a heading ("关卡完成!" or "关卡失败!"), the
/// level's screenshot, and the buttons on: next level, a small restart and back to the menu after
/// a completion (a big restart and the menu when no level follows), back to the menu and a big
/// restart after a failure. The back key presses the menu button, else the next-level button,
/// while either is shown. Its buttons are bound in content to the in-game UI manager's Restart,
/// LoadNextLevel and ReturnToMenus.
/// Content: {"type": "GameOverPage", ...the Popup settings..., "m_endContent": "@end",
///           "m_nextLevelButton": "@next", "m_restartButtonBig": "@restartBig", ...}
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "game/ui/Popup.h"

namespace engine {
class Image;
}

namespace tromble {

class GameOverRacingPage;
class IngameMissionsPage;

class GameOverPage : public Popup {
public:
    inline static const std::string CompletedTopic = "关卡完成!";
    inline static const std::string FailedTopic = "关卡失败!";

    engine::Ref<engine::GameObject> m_endContent;
    /// The racing score panel, shown first after a race; its button calls OpenRacingEnd.
    engine::Ref<engine::GameObject> m_racingContent;
    engine::Ref<engine::Animation> m_racingAnimator;
    std::shared_ptr<engine::AnimationClip> m_racingAppear;
    std::shared_ptr<engine::AnimationClip> m_racingDisappear;
    engine::Ref<GameOverRacingPage> m_racingPage;
    engine::Ref<engine::GameObject> m_nextLevelButton;
    engine::Ref<engine::GameObject> m_restartButtonBig;
    engine::Ref<engine::GameObject> m_restartButtonSmall;
    engine::Ref<engine::GameObject> m_buttonMenu;
    /// Hidden by every level-end layout.
    engine::Ref<engine::GameObject> m_rewardedAdButton;
    engine::Color m_completedTextColor{0.30f, 0.62f, 0.20f, 1.0f};
    engine::Color m_failedTextColor{0.85f, 0.27f, 0.22f, 1.0f};
    engine::Ref<engine::Image> m_screenshotImage;

    void Start() override;
    void Update() override;
    /// Opens at time scale 1. Walking: the end layout, every button hidden, the counter shown.
    /// Racing: the score panel instead, and its count starts.
    void Open() override;
    /// From the racing score panel to the end layout with the menu and big restart buttons.
    void OpenRacingEnd();
    /// Passes a race's result to the score panel (rank 0-based).
    void SetFinalRacingStats(float time, int rank, int pScore);
    void OnLevelCompleted();
    void OnLevelFailed();
    /// Shows the level's screenshot.
    void SetScreenshot(std::shared_ptr<const engine::Sprite> sprite);

    bool IsOpen() const { return m_content && m_content->activeSelf(); }
    static void Reflect(engine::TypeBuilder<GameOverPage>& type);

private:
    void SetTopic(const std::string& topic, const engine::Color& color);
    void ShowEndLayout();
    engine::Routine RacingEndRoutine();

    engine::Ref<IngameMissionsPage> m_ingameMissionsPage;
};

}  // namespace tromble
