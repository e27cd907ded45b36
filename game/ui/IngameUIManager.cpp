/*
 * Turns the static events of the run into changes of the interface. The singleton subscribes in
 * OnEnable and lets go in OnDisable; each handler acts on a page only if its reference is set, so
 * pages may be absent from a template. The game mode splits the handlers: walking uses the prompt
 * and the missions panel, a race the popup, the steering areas and the racing HUD. A failure runs
 * through the WaitAndFail coroutine, which also moves the game state on. The button methods end in
 * SceneController or in the pause page, with player input switched off in between.
 */
#include "game/ui/IngameUIManager.h"

#include "engine/ui/Canvas.h"
#include "game/camera/CameraManager.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/core/SceneController.h"
#include "game/level/Collectible.h"
#include "game/player/PlayerCharacter.h"
#include "game/player/UserInput.h"
#include "game/progress/LevelDefinitions.h"
#include "game/racing/race/RacingScoreObject.h"
#include "game/services/CaptureScreenshot.h"
#include "game/services/SDKManager.h"
#include "game/ui/CutsceneUI.h"
#include "game/ui/GameOverPage.h"
#include "game/ui/IngameCurrencyHUD.h"
#include "game/ui/IngameMissionsPage.h"
#include "game/ui/LevelSelection.h"
#include "game/ui/PausePage.h"
#include "game/ui/RacingHUD.h"
#include "game/ui/RacingPrewarm.h"
#include "game/ui/RevivePage.h"
#include "game/ui/ShowObject.h"
#include "game/ui/WalkChallengeHUD.h"

namespace tromble {
namespace {

void SetInputEnabled(bool enabled) {
    if (UserInput* input = UserInput::Instance()) input->SetInputEnabled(enabled);
}

void RequestNativeAd() {
    if (SDKManager* ads = SDKManager::Instance()) ads->Native(1);
}

// Read anew at each call; whatever is not walking is handled as a race by the callers.
bool Walking() { return GameManager::GameMode == GameMode::Walking; }

}  // namespace

// The strings are the keys under which content binds the references, so renaming one breaks the
// templates that use it.
void IngameUIManager::Reflect(engine::TypeBuilder<IngameUIManager>& type) {
    ReflectSingleton(type);
    type.Field("m_tapToStart", &IngameUIManager::m_tapToStart)
        .Field("GameOverPage", &IngameUIManager::GameOverPage)
        .Field("RevivePage", &IngameUIManager::RevivePage)
        .Field("CutsceneUI", &IngameUIManager::CutsceneUI)
        .Field("DeathCauseEffect", &IngameUIManager::DeathCauseEffect)
        .Field("IngameCurrencyHUD", &IngameUIManager::IngameCurrencyHUD)
        .Field("IngameMissionsPage", &IngameUIManager::IngameMissionsPage)
        .Field("PausePage", &IngameUIManager::PausePage)
        .Field("WalkChallengeHUD", &IngameUIManager::WalkChallengeHUD)
        .Field("RacingHUD", &IngameUIManager::RacingHUD)
        .Field("RacingPrewarm", &IngameUIManager::RacingPrewarm)
        .Field("m_dashTutorial", &IngameUIManager::m_dashTutorial)
        .Field("m_dashMeterContent", &IngameUIManager::m_dashMeterContent)
        .Field("m_racingInput", &IngameUIManager::m_racingInput)
        .Field("m_pauseButton", &IngameUIManager::m_pauseButton);
    // Page buttons reach these methods by name, which keeps the strings tied to content as well.
    type.Operation("SetDashTutorial", &IngameUIManager::SetDashTutorial)
        .Operation("ShowPause", &IngameUIManager::ShowPause)
        .Operation("ClosePause", &IngameUIManager::ClosePause)
        .Operation("Restart", &IngameUIManager::Restart)
        .Operation("ReturnToMenus", &IngameUIManager::ReturnToMenus)
        .Operation("LoadNextLevel", &IngameUIManager::LoadNextLevel);
}
TROMBLE_COMPONENT(IngameUIManager);

void IngameUIManager::OnEnable() {
    if (Instance() != this) return;  // a duplicate on its way out
    // The handlers capture this, so their handles are kept in m_subscriptions and must be dropped
    // before the object goes away.
    m_subscriptions.push_back(GameManager::OnIntroStarted.Subscribe([this] { OnStartIntro(); }));
    m_subscriptions.push_back(GameManager::OnAwaitingFirstTap.Subscribe([this] { OnStartPrewarm(); }));
    m_subscriptions.push_back(GameManager::OnRunStarted.Subscribe([this] { OnStartGame(); }));
    m_subscriptions.push_back(GameManager::OnCompleted.Subscribe([this] { OnLevelCompleted(); }));
    m_subscriptions.push_back(GameManager::OnFailed.Subscribe([this](DeathCause cause) { OnLevelFailed(cause); }));
    m_subscriptions.push_back(PlayerCharacter::OnDashed.Subscribe([this] { SetDashTutorial(false); }));
    m_subscriptions.push_back(Collectible::OnSugarCubeCollected.Subscribe([this] { CollectSC(); }));
    m_subscriptions.push_back(RacingScoreObject::OnScored.Subscribe([this](int points) {
        // Inside the class the member DeathCauseEffect hides the type of the same name, so the
        // type is written with its namespace. The other pages need the same.
        if (tromble::DeathCauseEffect* caption = DeathCauseEffect.Get()) caption->AnimateRacingObject(points);
    }));
    // The enclosing canvas is off while a capture runs and on again when the event reports false,
    // which keeps the interface out of the picture.
    m_subscriptions.push_back(CaptureScreenshot::OnCapturing.Subscribe([this](bool capturing) {
        if (engine::Canvas* canvas = GetComponentInParent<engine::Canvas>()) canvas->SetEnabled(!capturing);
    }));
    m_subscriptions.push_back(
        CaptureScreenshot::OnScreenshotTaken.Subscribe([this](std::shared_ptr<const engine::Sprite> picture) {
            // The handler owns its shared pointer by value, so moving it hands that share to the
            // page without another count.
            if (tromble::GameOverPage* page = GameOverPage.Get()) page->SetScreenshot(std::move(picture));
        }));
    m_subscriptions.push_back(
        CameraManager::OnCutsceneStarted.Subscribe([this](bool letterbox) { StartCutscene(letterbox); }));
    m_subscriptions.push_back(
        CameraManager::OnCutsceneEnded.Subscribe([this](bool letterbox) { EndCutscene(letterbox); }));
}

void IngameUIManager::OnDisable() { m_subscriptions.clear(); }

void IngameUIManager::Start() { StartCoroutine(StartupRoutine()); }

engine::Routine IngameUIManager::StartupRoutine() {
    co_await engine::NextFrame();
    // The flag is static and outlives the scene. ReturnToMenus sets it but LoadNextLevel does not,
    // so a true left by an earlier level would stop the menu from moving on after this one.
    LevelSelection::ReturningWithoutCompletion = false;
    LevelDefinitions::Initialize();
    if (tromble::RacingHUD* hud = RacingHUD.Get(); hud && Walking()) hud->gameObject().SetActive(false);
}

void IngameUIManager::Update() {
    const GameManager* manager = GameManager::Instance();
    const bool playing = manager && manager->GameState == GameState::Ingame;
    // Polled each frame; the comparison limits SetActive to real changes. Without a GameManager
    // the run counts as not playing and the button is hidden.
    if (engine::GameObject* button = m_pauseButton.Get(); button && button->activeSelf() != playing)
        button->SetActive(playing);
}

void IngameUIManager::OnStartIntro() { SetShown(m_tapToStart, false); }

void IngameUIManager::OnStartPrewarm() {
    if (Walking()) SetShown(m_tapToStart, true);
    else if (tromble::RacingPrewarm* prewarm = RacingPrewarm.Get()) prewarm->Initialize();
}

void IngameUIManager::OnStartGame() {
    if (tromble::IngameMissionsPage* missions = IngameMissionsPage.Get()) missions->Close();
    SetShown(m_tapToStart, false);
    // Everything below belongs to races; a walking level is done once the panel is closed and the
    // prompt hidden.
    if (Walking()) return;
    SetShown(m_racingInput, true);
    if (tromble::RacingPrewarm* prewarm = RacingPrewarm.Get()) prewarm->StartGame();
    if (tromble::RacingHUD* hud = RacingHUD.Get()) hud->SetActive(true);
}

void IngameUIManager::SetFinalRacingStats(float time, int rank, int pScore) {
    if (tromble::GameOverPage* page = GameOverPage.Get()) page->SetFinalRacingStats(time, rank, pScore);
}

void IngameUIManager::OnLevelCompleted() {
    // Read by ReturnToMenus to tell a finished level from an abandoned one; nothing in this class
    // sets it back.
    m_completed = true;
    RequestNativeAd();
    HideDashMeter();
    if (!Walking()) {
        // Without a current race there is no result to hand over, and the page is shown without
        // one.
        if (const GameManager* manager = GameManager::Instance(); manager && manager->Race())
            SetFinalRacingStats(manager->PlayTimer, manager->Race()->PlayerRank(), manager->Points);
        SetShown(m_racingInput, false);
        if (tromble::RacingHUD* hud = RacingHUD.Get()) hud->OnGameOver();
    } else if (tromble::IngameMissionsPage* missions = IngameMissionsPage.Get()) missions->ShowAllMissionItems();
    if (tromble::GameOverPage* page = GameOverPage.Get()) page->OnLevelCompleted();
    if (tromble::IngameCurrencyHUD* counter = IngameCurrencyHUD.Get()) counter->OnGameOver();
}

void IngameUIManager::OnLevelFailed(DeathCause cause) {
    // Asked for at every death before the waits, also when a revive offer follows.
    RequestNativeAd();
    StartCoroutine(WaitAndFail(cause));
}

engine::Routine IngameUIManager::WaitAndFail(DeathCause cause) {
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    if (tromble::DeathCauseEffect* caption = DeathCauseEffect.Get()) caption->Animate(cause);
    // FailDelay counts from the start of the caption, which itself comes two frame ends after the
    // death.
    co_await engine::WaitForSeconds(FailDelay);
    // Looked up only after the waits, since the manager may be gone by then.
    GameManager* manager = GameManager::Instance();
    if (!manager) co_return;
    // There is one revive price per try. With three prices a TryCount of 3 still gets the offer,
    // while 4 ends the level. The cast keeps the comparison between signed numbers.
    if (manager->TryCount <= static_cast<int>(Constants::ReviveSCPrices.size())) {
        if (tromble::RevivePage* page = RevivePage.Get()) page->Open();
        manager->SetGameState(GameState::WaitingForRevive);
    } else {
        // ShowGameover does not touch the game state, so LevelEnd is set here.
        ShowGameover();
        manager->SetGameState(GameState::LevelEnd);
    }
}

void IngameUIManager::ShowGameover() {
    HideDashMeter();
    if (tromble::IngameMissionsPage* missions = IngameMissionsPage.Get()) {
        // The run's start closed this panel, so it is opened again before its rows are shown.
        missions->Open();
        missions->ShowAllMissionItems();
    }
    if (tromble::GameOverPage* page = GameOverPage.Get()) page->OnLevelFailed();
    if (tromble::IngameCurrencyHUD* counter = IngameCurrencyHUD.Get()) counter->OnGameOver();
}

// Called on completion and on the final failure. The path to the revive offer skips it, so the
// meter is still there if the run goes on.
void IngameUIManager::HideDashMeter() { SetShown(m_dashMeterContent, false); }

void IngameUIManager::StartCutscene(bool letterbox) {
    if (tromble::CutsceneUI* bars = CutsceneUI.Get(); bars && letterbox) bars->Appear();
}

void IngameUIManager::EndCutscene(bool letterbox) {
    if (tromble::CutsceneUI* bars = CutsceneUI.Get(); bars && letterbox) bars->Disappear();
}

void IngameUIManager::SetDashTutorial(bool visible) { SetShown(m_dashTutorial, visible); }

void IngameUIManager::CollectSC() {
    if (tromble::IngameCurrencyHUD* counter = IngameCurrencyHUD.Get()) counter->CollectSC();
}

// Input goes off first, so presses meant for the page do not reach the figure. Only walking levels
// show the missions panel here.
void IngameUIManager::ShowPause() {
    SetInputEnabled(false);
    if (tromble::PausePage* page = PausePage.Get()) page->Open();
    if (Walking())
        if (tromble::IngameMissionsPage* missions = IngameMissionsPage.Get()) missions->ShowPaused();
}

void IngameUIManager::ClosePause() {
    if (tromble::PausePage* page = PausePage.Get()) page->Resume();
    // Called in both modes, so in a race it runs without a ShowPaused before it.
    if (tromble::IngameMissionsPage* missions = IngameMissionsPage.Get()) missions->HidePaused();
    // The short delay keeps the tap on the resume button from counting as a move. It runs in
    // scaled time, so it advances only while game time does.
    StartCoroutine(EnableInputAfter(ResumeInputDelay));
}

engine::Routine IngameUIManager::EnableInputAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    SetInputEnabled(true);
}

void IngameUIManager::Restart() { SceneController::RestartWithLoadingScreen(); }

// The completed page's menu button (also its back key) leads on like its next-level button. A
// race sets no next level, so the menu has nothing to lead on to after one.
void IngameUIManager::ReturnToMenus() {
    // A completed walk gives false, so the menu may scroll on and play an unlock. An abandoned
    // walk gives true, and so does a race, finished or not. It must be set before the load because
    // the menu reads it while starting.
    LevelSelection::ReturningWithoutCompletion = !(m_completed && Walking());
    SceneController::LoadMainMenu();
}

// Loads the same scene as ReturnToMenus but leaves the flag as StartupRoutine cleared it, and so
// the menu moves on to the next level.
void IngameUIManager::LoadNextLevel() { SceneController::LoadMainMenu(); }

}  // namespace tromble
