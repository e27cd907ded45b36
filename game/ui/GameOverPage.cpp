/*
 * Shows the end of a level, won or lost, and decides which buttons it offers. OnLevelCompleted and
 * OnLevelFailed both go through Open, which lays out the page by game mode, and then set the topic
 * and, outside a won race, the buttons. In racing mode the score panel comes first, and
 * OpenRacingEnd leads from it to the common end layout. The buttons' active flags are also the
 * state that the back key reads.
 */
#include "game/ui/GameOverPage.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/progress/LevelDefinitions.h"
#include "game/ui/GameOverRacingPage.h"
#include "game/ui/IngameCurrencyHUD.h"
#include "game/ui/IngameMissionsPage.h"
#include "game/ui/IngameUIManager.h"
#include "game/ui/ShowObject.h"
#include "game/ui/UiClips.h"

namespace tromble {
namespace {

// Asks for the object's own flag, so a button counts as shown even under an inactive parent; an
// unset reference counts as hidden.
bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

}  // namespace

void GameOverPage::Reflect(engine::TypeBuilder<GameOverPage>& type) {
    ReflectPopup(type);
    type.Field("m_endContent", &GameOverPage::m_endContent)
        .Field("m_racingContent", &GameOverPage::m_racingContent)
        .Field("m_racingAnimator", &GameOverPage::m_racingAnimator)
        .Field("m_racingAppear", &GameOverPage::m_racingAppear)
        .Field("m_racingDisappear", &GameOverPage::m_racingDisappear)
        .Field("m_racingPage", &GameOverPage::m_racingPage)
        .Field("m_nextLevelButton", &GameOverPage::m_nextLevelButton)
        .Field("m_restartButtonBig", &GameOverPage::m_restartButtonBig)
        .Field("m_restartButtonSmall", &GameOverPage::m_restartButtonSmall)
        .Field("m_buttonMenu", &GameOverPage::m_buttonMenu)
        .Field("m_rewardedAdButton", &GameOverPage::m_rewardedAdButton)
        .Field("m_completedTextColor", &GameOverPage::m_completedTextColor)
        .Field("m_failedTextColor", &GameOverPage::m_failedTextColor)
        .Field("m_screenshotImage", &GameOverPage::m_screenshotImage);
    type.Operation("OpenRacingEnd", &GameOverPage::OpenRacingEnd);
}
TROMBLE_COMPONENT(GameOverPage);

void GameOverPage::Start() {
    Popup::Start();
    // Kept because the topic is written on that page and not on this one; without it SetTopic does
    // nothing.
    m_ingameMissionsPage = engine::World::Get().FindObjectOfType<IngameMissionsPage>(true);
    RegisterClip(m_racingAnimator.Get(), m_racingAppear);
    RegisterClip(m_racingAnimator.Get(), m_racingDisappear);
}

void GameOverPage::Open() {
    Popup::Open();
    // A level can end while time is slowed or stopped, and the clips and waits that follow need it
    // to run normally.
    engine::Time::SetTimeScale(1.0f);
    if (GameManager::GameMode == GameMode::Racing) {
        SetShown(m_racingContent, true);
        SetShown(m_endContent, false);
        PlayClip(m_racingAnimator.Get(), m_racingAppear);
        if (GameOverRacingPage* page = m_racingPage.Get()) page->Activate();
        return;
    }
    // Starts from no buttons at all, so the callers only switch on what they need. They must do so
    // after Open, or it would hide their buttons again.
    for (const auto* button :
         {&m_buttonMenu, &m_nextLevelButton, &m_restartButtonBig, &m_restartButtonSmall, &m_rewardedAdButton})
        SetShown(*button, false);
    ShowEndLayout();
}

void GameOverPage::ShowEndLayout() {
    SetShown(m_racingContent, false);
    SetShown(m_endContent, true);
    if (IngameUIManager* ui = IngameUIManager::Instance())
        if (IngameCurrencyHUD* counter = ui->IngameCurrencyHUD.Get()) counter->Show();
}

void GameOverPage::OpenRacingEnd() {
    engine::Time::SetTimeScale(1.0f);
    // The buttons are set while the end content is still hidden, so they are right when
    // RacingEndRoutine shows it. A race offers no next level, only the menu and a big restart.
    SetShown(m_buttonMenu, true);
    SetShown(m_nextLevelButton, false);
    SetShown(m_restartButtonBig, true);
    SetShown(m_restartButtonSmall, false);
    SetShown(m_rewardedAdButton, false);
    PlayClip(m_racingAnimator.Get(), m_racingDisappear);
    StartCoroutine(RacingEndRoutine());
}

engine::Routine GameOverPage::RacingEndRoutine() {
    // Leaves the disappear clip 0.1 s to play before ShowEndLayout switches the racing content
    // off.
    co_await engine::WaitForSeconds(0.1f);
    ShowEndLayout();
}

void GameOverPage::SetFinalRacingStats(float time, int rank, int pScore) {
    if (GameOverRacingPage* page = m_racingPage.Get()) page->SetFinalStats(time, rank, pScore);
}

void GameOverPage::OnLevelCompleted() {
    Open();
    SetTopic(CompletedTopic, m_completedTextColor);
    if (GameManager::GameMode == GameMode::Racing) return;  // the score panel's button sets the buttons
    // After the last story level, and after levels outside the story, there is no next level:
    // the buttons are those of a race's end, a big restart beside the menu button.
    const bool hasNext = LevelDefinitions::GetNextLevel(GameManager::CurrentLevel) != nullptr;
    SetShown(m_nextLevelButton, hasNext);
    SetShown(m_restartButtonSmall, hasNext);
    SetShown(m_restartButtonBig, !hasNext);
    SetShown(m_buttonMenu, true);  // a way back that does not depend on there being a next level
}

void GameOverPage::OnLevelFailed() {
    Open();
    SetTopic(FailedTopic, m_failedTextColor);
    // Open has hidden the other buttons, so a lost level offers just the menu and the big restart.
    SetShown(m_buttonMenu, true);
    SetShown(m_restartButtonBig, true);
}

void GameOverPage::SetTopic(const std::string& topic, const engine::Color& color) {
    if (IngameMissionsPage* missions = m_ingameMissionsPage.Get()) missions->SetTopic(topic, color);
}

void GameOverPage::SetScreenshot(std::shared_ptr<const engine::Sprite> sprite) {
    if (engine::Image* image = m_screenshotImage.Get()) {
        image->sprite = std::move(sprite);
        // White leaves the picture's colors unchanged, whatever tint the empty image had.
        image->color = engine::Colors::White;
    }
}

// The back key goes by the buttons' own flags, not by whether the page is open.
void GameOverPage::Update() {
    if (!engine::Input::GetKeyDown("Escape")) return;
    IngameUIManager* ui = IngameUIManager::Instance();
    if (!ui) return;
    // The menu button wins when both are shown, as after a level with a next one: the back key
    // then returns to the menus. It loads the next level only while the menu button is off.
    if (Shown(m_buttonMenu)) ui->ReturnToMenus();
    else if (Shown(m_nextLevelButton)) ui->LoadNextLevel();
}

}  // namespace tromble
