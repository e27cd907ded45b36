/*
 * Polls the keyboard each frame while the debug aids are active and turns single keys into level,
 * mission and save shortcuts. The shortcuts are also registered as operations under their own
 * names. They act through the mission manager, the game manager and the save data; when a manager
 * has no instance, its part is skipped.
 */
#include "game/debug/CommonShortcutKeys.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/core/LevelData.h"
#include "game/core/SceneController.h"
#include "game/debug/DebugAids.h"
#include "game/player/DeathCause.h"
#include "game/progress/EpisodeDefinitions.h"
#include "game/progress/LevelDefinitions.h"
#include "game/progress/MissionManager.h"
#include "game/progress/SaveData.h"

namespace tromble {

void CommonShortcutKeys::Reflect(engine::TypeBuilder<CommonShortcutKeys>& type) {
    type.Operation("FinishLevel", &CommonShortcutKeys::FinishLevel)
        .Operation("FinishLevelWithThreeStars", &CommonShortcutKeys::FinishLevelWithThreeStars)
        .Operation("FailLevel", &CommonShortcutKeys::FailLevel)
        .Operation("UnlockAllLevels", &CommonShortcutKeys::UnlockAllLevels)
        .Operation("UnlockFirst5Levels", &CommonShortcutKeys::UnlockFirst5Levels);
}
TROMBLE_COMPONENT(CommonShortcutKeys);

void CommonShortcutKeys::Update() {
    if (!DebugAids::Active()) return;
    using engine::Input;
    if (Input::GetKeyDown("K")) SaveData::DeleteAll();
    if (Input::GetKeyDown("R")) engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
    if (Input::GetKeyDown("C")) FinishLevel();
    // GetKey stays true while the key is held, so holding A for 30 frames reports progress 30
    // times, unlike C, which acts once per press.
    if (Input::GetKey("A")) FinishLevelWithThreeStars();
    if (Input::GetKeyDown("F")) FailLevel();
    if (Input::GetKey("T")) engine::Time::SetTimeScale(kFastTimeScale);
    // Releasing T hands the time scale back to the level's own value, or to 1 where there is no
    // level data.
    if (Input::GetKeyUp("T")) {
        const LevelData* level = LevelData::Instance();
        engine::Time::SetTimeScale(level ? level->TimeScale : 1.0f);
    }
    if (Input::GetKeyDown("Q")) UnlockAllLevels();
    if (Input::GetKeyDown("V")) UnlockFirst5Levels();
}

void CommonShortcutKeys::FinishLevel() {
    // The mission progress is reported before the game manager handles the completed level.
    if (MissionManager* missions = MissionManager::Instance())
        missions->ReportProgress(MissionDefinition(MissionType::FinishLevel, MissionSubType::None, 0, 1.0f), 1);
    if (GameManager* manager = GameManager::Instance()) manager->OnLevelCompleted();
}

// Adds one step of progress to each current mission; it does not itself call OnLevelCompleted.
void CommonShortcutKeys::FinishLevelWithThreeStars() {
    MissionManager* missions = MissionManager::Instance();
    if (!missions) return;
    // Reporting may complete a pair and change the list's entries: report from a copy.
    std::vector<MissionDefinition> current;
    for (const MissionManager::MissionPair& pair : missions->CurrentMissions) current.push_back(pair.CurrentMission);
    for (const MissionDefinition& mission : current) missions->ReportProgress(mission, 1);
}

void CommonShortcutKeys::FailLevel() {
    if (GameManager* manager = GameManager::Instance()) manager->OnLevelFailed(DeathCause::NotOnGround);
}

void CommonShortcutKeys::UnlockAllLevels() {
    // Episodes and levels carry separate locks, so both kinds are cleared; false means unlocked.
    for (const EpisodeDefinition& episode : EpisodeDefinitions::StoryEPDefs())
        SaveData::SaveEpisodeLocked(episode, false);
    for (const EpisodeDefinition& episode : EpisodeDefinitions::RacingEPDefs())
        SaveData::SaveEpisodeLocked(episode, false);
    for (const LevelDefinition* level : LevelDefinitions::GetAllLevelsAsList())
        SaveData::SaveLevelLocked(*level, false);
    SceneController::RestartWithoutLoadingScreen();
}

void CommonShortcutKeys::UnlockFirst5Levels() {
    const std::vector<const LevelDefinition*> levels = LevelDefinitions::GetAllLevelsAsList();
    // Clears the locks at indices 0 to 4, or fewer when the list is shorter. Episode locks stay as
    // they are.
    for (std::size_t i = 0; i < levels.size() && i < 5; ++i) SaveData::SaveLevelLocked(*levels[i], false);
}

}  // namespace tromble
