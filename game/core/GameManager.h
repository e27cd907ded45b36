#pragma once
/// The state of one level run: waiting for the first tap, played, in a cutscene, ended, or
/// waiting for the player's revive decision. The single place through which a level is
/// completed or failed.
///
/// A race (the scene holds a RaceRun with the player's car; GameMode Racing): the first press
/// starts it once (a second press is ignored), the computer cars leave at once and the state
/// becomes Ingame 3 s later, when the player's car drives; the cars are ranked every frame until
/// the end; the lap after the last one completes the level.
#include "engine/core/Event.h"
#include "game/core/GameState.h"
#include "game/core/RaceRun.h"
#include "game/core/SingletonBehaviour.h"
#include "game/player/DeathCause.h"
#include "game/progress/LevelDefinition.h"

namespace tromble {

class GameManager : public SingletonBehaviour<GameManager> {
public:
    GameManager() { m_dontDestroyOnLoad = false; }

    // Class-wide: they outlive a level's manager.
    /// The level being played; none when a level scene was started on its own.
    inline static const LevelDefinition* CurrentLevel = nullptr;
    inline static tromble::GameMode GameMode = tromble::GameMode::Walking;
    /// Set by the pause page; stops the play timer.
    inline static bool Paused = false;
    inline static engine::Event<GameManager> OnRevive;
    /// The level scene started: its introduction plays before the first tap.
    inline static engine::Event<GameManager> OnIntroStarted;
    /// The introduction ended: the level waits for the first tap.
    inline static engine::Event<GameManager> OnAwaitingFirstTap;
    /// The first tap started the run.
    inline static engine::Event<GameManager> OnRunStarted;
    /// The level was completed (progress saved) / failed (waiting for the revive decision).
    inline static engine::Event<GameManager> OnCompleted;
    inline static engine::Event<GameManager, DeathCause> OnFailed;
    /// Racing: raised by AddPoints and AddLap.
    inline static engine::Event<GameManager> OnPointsAdded;
    inline static engine::Event<GameManager> OnLapAdded;
    /// Racing: seconds from the start press until the race goes live.
    static constexpr float RaceCountdownSeconds = 3.0f;

    // Per level.
    tromble::GameState GameState = tromble::GameState::WaitingForStart;
    int TryCount = 0;
    /// Real seconds spent in Ingame while not paused.
    float PlayTimer = 0.0f;
    bool GameStarted = false;
    /// Racing: the player's laps (the first crossing of the goal line makes it 1) and the
    /// points of the score objects the player's car hit.
    int Lap = 0;
    int Points = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetGameState(tromble::GameState state) { GameState = state; }
    void StartGame();
    void OnLevelCompleted();
    void OnLevelFailed(DeathCause cause);
    void Revive();
    void StartCutscene();
    void EndCutscene();
    engine::Routine WalkingChallengeFail();

    /// Racing: adds score-object points and raises OnPointsAdded.
    void AddPoints(int points);
    /// Racing: the player's car crossed the goal line after the midpoint; a lap beyond the
    /// race's laps completes the level (once).
    void AddLap();
    /// Racing: ranks the cars by their progress.
    void UpdateRankings();
    /// The race's side of the run; none in a walking level.
    RaceRun* Race() const { return m_race.Get(); }

    static void Reflect(engine::TypeBuilder<GameManager>& type);

private:
    engine::Routine DelayedSwitchToIngame(float delay);
    engine::Routine RaceGoesLiveRoutine();
    engine::Routine UpdateRanksRoutine();
    void StartRace();
    void OnInputDown();

    engine::Subscription m_downSubscription;
    engine::Ref<RaceRun> m_race;
    engine::RoutineHandle m_rankUpdateRoutine;
};

}  // namespace tromble
