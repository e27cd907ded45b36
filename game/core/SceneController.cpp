/*
 * Performs scene changes, either directly or behind a LoadingScreen instance that later calls back
 * into the direct load. Both ways set the time scale to 1 first, so a slowed or stopped level does
 * not pass its scale on. The restart and menu calls are built on these two.
 */
#include "game/core/SceneController.h"

#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/LoadingScreen.h"
#include "game/progress/SaveData.h"

namespace tromble {

void SceneController::ResetTimeScale() { engine::Time::SetTimeScale(1.0f); }

void SceneController::LoadSceneWithLoadingScreen(const std::string& scene) {
    // Needed before the screen starts, as its delay runs in scaled seconds and would never end at
    // scale 0.
    ResetTimeScale();
    auto prefab = engine::Resources::Load<engine::Prefab>("LoadingScreen");
    engine::GameObject* screen = prefab ? engine::Instantiate(*prefab) : nullptr;
    LoadingScreen* loading = screen ? screen->GetComponent<LoadingScreen>() : nullptr;
    if (!loading) {
        // Without its screen the player still gets where they asked to go.
        engine::Log::Error("SceneController: the LoadingScreen resource is missing; loading '" + scene + "' directly");
        // The prefab may exist without a LoadingScreen component; its object is then removed.
        if (screen) engine::Destroy(screen);
        LoadSceneWithoutLoadingScreen(scene);
        return;
    }
    loading->StartLoad(scene);
}

void SceneController::LoadSceneWithoutLoadingScreen(const std::string& scene) {
    ResetTimeScale();
    engine::SceneManager::LoadScene(scene);
}

void SceneController::RestartWithLoadingScreen() {
    LoadSceneWithLoadingScreen(engine::SceneManager::ActiveSceneName());
}

void SceneController::RestartWithoutLoadingScreen() {
    LoadSceneWithoutLoadingScreen(engine::SceneManager::ActiveSceneName());
}

void SceneController::LoadMainMenu() { LoadSceneWithLoadingScreen("MainMenu"); }

void SceneController::WipeProgressAndRestart() {
    ResetTimeScale();
    // Wiped before the start-up scene loads, so that Initializer finds an empty store and unlocks
    // the first assets again.
    SaveData::DeleteAll();
    LoadSceneWithoutLoadingScreen(InitSceneName);
}

}  // namespace tromble
