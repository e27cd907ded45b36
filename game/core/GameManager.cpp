/*
 * Drives one level run from scene start to completion or failure, for walking levels and races
 * alike. Awake decides which kind the scene is, Start prepares it and turns input off, and
 * EndCutscene opens the wait for the first tap. That tap arrives through OnInputDown and
 * StartGame, after which a short delay or the race countdown makes the run Ingame. The two kinds
 * part ways on whether Race() finds a race, and GameState decides whether a tap, a revive or an
 * extra lap still counts. Other code follows the run through the static events.
 */
#include "game/core/GameManager.h"

#include "engine/core/RunReport.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MyAudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/core/LevelData.h"
#include "game/player/LegPivotPoint.h"
#include "game/player/PlayerCharacter.h"
#include "game/player/UserInput.h"
#include "game/progress/LevelDefinitions.h"
#include "game/progress/MissionManager.h"
#include "game/progress/SaveData.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/ShareToServices.h"
#include "game/ui/LevelSelection.h"
#include "game/ui/MainMenu.h"

namespace tromble {
namespace {

void SetInputEnabled(bool enabled) {
    if (UserInput* input = UserInput::Instance()) input->SetInputEnabled(enabled);
}

// The run report names the state of the level run, when the scene has one.
[[maybe_unused]] const bool g_reportSection = [] {
    engine::RunReport::AddContributor([](nlohmann::json& report) {
        if (const GameManager* manager = GameManager::Instance()) {
            report["gameState"] = engine::EnumToString(manager->GameState);
            report["tryCount"] = manager->TryCount;
        }
        if (const PlayerCharacter* player = PlayerCharacter::Instance()) {
            const engine::Vec3 position = player->transform().position();
            nlohmann::json section;
            section["position"] = {position.x, position.y, position.z};
            // With no current pivot leg the key is left out, while the position is still reported.
            if (const LegPivotPoint* leg = player->CurrentLeg.Get())
                section["pivotLeg"] = engine::EnumToString(leg->LegSide);
            report["player"] = section;
        }
    });
    return true;
}();

}  // namespace

void GameManager::Reflect(engine::TypeBuilder<GameManager>& type) {
    ReflectSingleton(type);
    type.Operation("OnLevelCompleted", &GameManager::OnLevelCompleted);
}
TROMBLE_COMPONENT(GameManager);

void GameManager::Awake() {
    // A duplicate stops here, before it can overwrite the class-wide GameMode.
    if (!RegisterSingleton()) return;
    // Found among inactive objects too: the scene's objects may not be awake yet.
    RaceRun* race = engine::FindObjectOfType<RaceRun>(true);
    const bool racing = race && race->HasPlayerCar();
    // RaceRun is not a component itself, so the lifetime token is taken from the component side of
    // the same object. The implementing class must therefore derive from engine::Component too.
    m_race = racing ? engine::Ref<RaceRun>(race, dynamic_cast<engine::Component*>(race)->LifetimeToken()) : nullptr;
    // Written in both cases because GameMode is static and would otherwise keep the value of the
    // previous level.
    GameMode = racing ? tromble::GameMode::Racing : tromble::GameMode::Walking;
}

void GameManager::Start() {
    AnalyticsManager::ReportCustomEvent("LevelStart" + engine::SceneManager::ActiveSceneName());
    TryCount = 1;
    if (RaceRun* race = Race()) {
        // Initializer switches multi-touch off at app start; a race switches it on again.
        engine::Input::SetMultiTouchEnabled(true);
        race->OnLevelStart();
        Lap = 0;
    }
    if (PlayerCharacter* player = PlayerCharacter::Instance()) player->Initialize();
    SaveData::SaveLevelPlayCount();
    OnIntroStarted.Invoke();
    // SceneController sets the scale to 1 before each load, so the level's own scale has to be
    // applied once its scene runs.
    if (const LevelData* level = LevelData::Instance()) engine::Time::SetTimeScale(level->TimeScale);
    // Keeps input off during the introduction; in this class EndCutscene turns it on again.
    SetInputEnabled(false);
}

void GameManager::OnEnable() {
    // OnDown is static and the callback captures this, so OnDisable has to drop the subscription.
    m_downSubscription = UserInput::OnDown.Subscribe([this] { OnInputDown(); });
}
void GameManager::OnDisable() { m_downSubscription.Reset(); }

void GameManager::OnInputDown() {
    if (GameState == tromble::GameState::WaitingForStart) StartGame();
}

void GameManager::Update() {
    // Unscaled time keeps the timer in real seconds whatever the level's TimeScale is.
    if (GameState == tromble::GameState::Ingame && !Paused) PlayTimer += engine::Time::UnscaledDeltaTime();
    if (engine::Input::GetKeyDown("Y")) OnLevelCompleted();
}

void GameManager::StartGame() {
    if (Race()) {
        // The state stays WaitingForStart through the countdown, so further presses still get here
        // and must not start a second countdown.
        if (GameStarted) return;
        StartRace();
    } else {
        StartCoroutine(DelayedSwitchToIngame(0.06f));
        if (PlayerCharacter* player = PlayerCharacter::Instance()) player->OnGameStart();
    }
    OnRunStarted.Invoke();
    GameStarted = true;
}

void GameManager::StartRace() {
    StartCoroutine(RaceGoesLiveRoutine());
    m_race->OnStartPressed();
    // The handle is kept because the ranking loop has no end of its own; OnLevelCompleted stops
    // it.
    m_rankUpdateRoutine = StartCoroutine(UpdateRanksRoutine());
}

engine::Routine GameManager::DelayedSwitchToIngame(float delay) {
    co_await engine::WaitForSeconds(delay);
    GameState = tromble::GameState::Ingame;
}

// Waits out the 3 s countdown by awaiting the same routine a walking level uses with 0.06 s, so
// the state is already Ingame when OnRaceLive is called. The race is looked up again after the
// wait because its object may be gone by then.
engine::Routine GameManager::RaceGoesLiveRoutine() {
    co_await DelayedSwitchToIngame(RaceCountdownSeconds);
    if (RaceRun* race = Race()) race->OnRaceLive();
}

engine::Routine GameManager::UpdateRanksRoutine() {
    while (true) {
        UpdateRankings();
        co_await engine::NextFrame();
    }
}

void GameManager::UpdateRankings() {
    if (RaceRun* race = Race()) race->UpdateRankings();
}

void GameManager::AddPoints(int points) {
    Points += points;
    OnPointsAdded.Invoke();
}

void GameManager::AddLap() {
    // With a LapCount of 3, the first crossing makes Lap 1 and the fourth makes it 4, which
    // exceeds 3 and completes the level.
    ++Lap;
    OnLapAdded.Invoke();
    // A lap after the end (the car rolling on over the line) does not end the race again.
    const RaceRun* race = Race();
    if (race && Lap > race->LapCount() && GameState != tromble::GameState::LevelEnd) OnLevelCompleted();
}

void GameManager::OnLevelCompleted() {
    if (ShareToServices* share = ShareToServices::Instance()) share->TakeScreenshot();
    // Set before anything is notified, so a further AddLap sees LevelEnd and does not complete the
    // race again.
    GameState = tromble::GameState::LevelEnd;
    if (RaceRun* race = Race()) {
        race->OnRaceOver();
        StopCoroutine(m_rankUpdateRoutine);
        OnCompleted.Invoke();
        // A race ends here: no next level is unlocked and no stars are saved.
        return;
    }
    const LevelDefinition* next = LevelDefinitions::GetNextLevel(CurrentLevel);
    if (next) {
        // Must be read before the unlock below, or it would come out true every time.
        LevelSelection::NextLevelWasUnlockedAlready = !SaveData::GetLevelSaveData(*next).Locked;
        SaveData::SaveLevelLocked(*next, false);
        if (next->Index > 6) SaveData::SaveDashLevelCompleted();
    }
    // Also assigned when there is no next level, so that a level from an earlier run does not
    // linger.
    MainMenu::NextLevel = next;
    if (CurrentLevel) {
        if (MissionManager* missions = MissionManager::Instance()) missions->SaveStars();
    }
    // Raised last, so listeners find the unlock and the stars already saved.
    OnCompleted.Invoke();
}

void GameManager::OnLevelFailed(DeathCause cause) {
    if (ShareToServices* share = ShareToServices::Instance()) share->TakeScreenshot();
    if (GameMode == tromble::GameMode::Walking && CurrentLevel) {
        if (MissionManager* missions = MissionManager::Instance()) missions->SaveStars();
    }
    // Set before the event, since Revive is refused in any other state.
    GameState = tromble::GameState::WaitingForRevive;
    OnFailed.Invoke(cause);
}

// Counts a new try, revives the character and raises OnRevive. GameState is not assigned here.
void GameManager::Revive() {
    if (GameState != tromble::GameState::WaitingForRevive) return;
    ++TryCount;
    if (PlayerCharacter* player = PlayerCharacter::Instance()) player->Revive();
    AudioManager* audio = AudioManager::Instance();
    MyAudioManager* catalogue = MyAudioManager::Instance();
    if (audio && catalogue) audio->PlaySFX(&catalogue->Audio_ButtonClickPositive, false);
    OnRevive.Invoke();
}

void GameManager::StartCutscene() {
    SetInputEnabled(false);
    GameState = tromble::GameState::InCutscene;
}

void GameManager::EndCutscene() {
    SetInputEnabled(true);
    const CameraManager* camera = CameraManager::Instance();
    // A level introduction leads to the wait for the first tap; any other cutscene returns
    // straight to play.
    if (camera && camera->LevelIntroduction()) {
        GameState = tromble::GameState::WaitingForStart;
        OnAwaitingFirstTap.Invoke();
    } else {
        GameState = tromble::GameState::Ingame;
    }
}

// Revives the character by itself after 1.5 s, without going through Revive(): TryCount stays the
// same and neither OnFailed nor OnRevive is raised.
engine::Routine GameManager::WalkingChallengeFail() {
    GameState = tromble::GameState::WaitingForRevive;
    co_await engine::WaitForSeconds(1.5f);
    if (PlayerCharacter* player = PlayerCharacter::Instance()) player->Revive();
}

}  // namespace tromble
