#pragma once
/// The in-game interface of a level: it answers the level run's events (introduction, waiting
/// for the first tap, start, completion, failure), shows the tap-to-start prompt and, only while
/// the run is played, the pause button; opens the pause page, flies picked-up sugar cubes into
/// the currency counter, shows the cutscene letterbox and hands the level's end to the revive
/// offer and the level-end page. Its pages are authored in the shared level interface template
/// (templates/ui/LevelUI); their buttons call ShowPause, ClosePause, Restart, ReturnToMenus and
/// LoadNextLevel, bound in content.
#include <vector>

#include "engine/core/Subscription.h"
#include "game/core/SingletonBehaviour.h"
#include "game/player/DeathCause.h"
#include "game/player/DeathCauseEffect.h"

namespace tromble {

class CutsceneUI;
class GameOverPage;
class IngameCurrencyHUD;
class IngameMissionsPage;
class PausePage;
class RacingHUD;
class RacingPrewarm;
class RevivePage;
class WalkChallengeHUD;

class IngameUIManager : public SingletonBehaviour<IngameUIManager> {
public:
    /// Seconds after the death caption starts before the revive offer (or the level-end page).
    static constexpr float FailDelay = 1.0f;
    /// Scaled seconds after resuming before taps move the figure again.
    static constexpr float ResumeInputDelay = 0.1f;

    IngameUIManager() { m_dontDestroyOnLoad = false; }

    engine::Ref<engine::GameObject> m_tapToStart;
    engine::Ref<tromble::GameOverPage> GameOverPage;
    engine::Ref<tromble::RevivePage> RevivePage;
    engine::Ref<tromble::CutsceneUI> CutsceneUI;
    /// The death caption of the interface.
    engine::Ref<tromble::DeathCauseEffect> DeathCauseEffect;
    engine::Ref<tromble::IngameCurrencyHUD> IngameCurrencyHUD;
    engine::Ref<tromble::IngameMissionsPage> IngameMissionsPage;
    engine::Ref<tromble::PausePage> PausePage;
    engine::Ref<tromble::WalkChallengeHUD> WalkChallengeHUD;
    /// Racing levels only: the HUD (switched off in walking levels) and the pre-race popup.
    engine::Ref<tromble::RacingHUD> RacingHUD;
    engine::Ref<tromble::RacingPrewarm> RacingPrewarm;
    engine::Ref<engine::GameObject> m_dashTutorial;
    engine::Ref<engine::GameObject> m_dashMeterContent;
    engine::Ref<engine::GameObject> m_racingInput;
    engine::Ref<engine::GameObject> m_pauseButton;

    void Start() override;
    void Update() override;

    /// The level's introduction starts: the tap-to-start prompt is hidden.
    void OnStartIntro();
    /// The introduction ended: the tap-to-start prompt is shown; in a race the pre-race popup.
    void OnStartPrewarm();
    /// The run was started by a press: the missions panel closes, the prompt hides; in a race
    /// the steering areas show, the countdown runs and the racing HUD comes on.
    void OnStartGame();
    /// The goal was reached: every mission row and the completed level-end page; in a race the
    /// result (time, rank, points) goes to the score page first.
    void OnLevelCompleted();
    /// Hands the race's result to the level-end page's score page (rank 0-based).
    void SetFinalRacingStats(float time, int rank, int pScore);
    /// A death: the caption, then the revive offer while tries remain, else the failed page.
    void OnLevelFailed(DeathCause cause);
    /// The failed level-end page (the game state is left as it is).
    void ShowGameover();
    /// A cutscene begins / ends; with `letterbox` the letterbox bars appear / disappear.
    void StartCutscene(bool letterbox);
    void EndCutscene(bool letterbox);

    /// Shows or hides the dash tutorial hint.
    void SetDashTutorial(bool visible);
    /// A sugar cube was picked up: it flies to the currency counter.
    void CollectSC();

    /// Pause button: input off, the pause page and the missions panel in place.
    void ShowPause();
    /// Resume button: the run goes on; taps count again 0.1 s later.
    void ClosePause();
    /// Restarts the level behind the loading screen.
    void Restart();
    /// Back to the menu; unless the level was completed, as a return without completion (the
    /// menu then neither scrolls on nor plays an unlock).
    void ReturnToMenus();
    /// To the menu, which opens on the next level's episode page.
    void LoadNextLevel();

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<IngameUIManager>& type);

private:
    engine::Routine StartupRoutine();
    engine::Routine WaitAndFail(DeathCause cause);
    engine::Routine EnableInputAfter(float seconds);
    void HideDashMeter();
    std::vector<engine::Subscription> m_subscriptions;
    /// The level was completed in this scene.
    bool m_completed = false;
};

}  // namespace tromble
