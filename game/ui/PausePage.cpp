/*
 * Holds the game still by setting two global states together, the Paused flag and the time scale.
 * Each way out of the page has to undo both, because neither belongs to this object.
 */
#include "game/ui/PausePage.h"

#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/LevelData.h"
#include "game/core/SceneController.h"
#include "game/ui/LevelSelection.h"

namespace tromble {

void PausePage::Reflect(engine::TypeBuilder<PausePage>& type) {
    type.Field("m_content", &PausePage::m_content).Field("m_regularContent", &PausePage::m_regularContent);
    type.Operation("Open", &PausePage::Open)
        .Operation("Resume", &PausePage::Resume)
        .Operation("Restart", &PausePage::Restart)
        .Operation("GoToMenus", &PausePage::GoToMenus);
}
TROMBLE_COMPONENT(PausePage);

void PausePage::Start() {
    if (engine::GameObject* content = m_content.Get()) content->SetActive(false);
}

void PausePage::Open() {
    if (engine::GameObject* content = m_content.Get()) content->SetActive(true);
    GameManager::Paused = true;
    SetObjectsInArray(m_regularContent, true);
    engine::Time::SetTimeScale(0.0f);
}

void PausePage::Resume() {
    GameManager::Paused = false;
    const LevelData* level = LevelData::Instance();
    // The level's own scale is restored rather than a fixed 1: a level with TimeScale 1.2 resumes
    // at 1.2, and 1 is used only when there is no level.
    engine::Time::SetTimeScale(level ? level->TimeScale : 1.0f);
    if (engine::GameObject* content = m_content.Get()) content->SetActive(false);
}

void PausePage::Restart() {
    GameManager::Paused = false;
    // Without this the 0 set by Open would still be in force when the restart begins.
    engine::Time::SetTimeScale(1.0f);
    SceneController::RestartWithLoadingScreen();
}

void PausePage::GoToMenus() {
    GameManager::Paused = false;
    // Set before the menu load is requested, so the flag is already in place for the menu.
    LevelSelection::ReturningWithoutCompletion = true;
    engine::Time::SetTimeScale(1.0f);
    SceneController::LoadMainMenu();
}

void PausePage::SetObjectsInArray(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& ref : objects)
        if (engine::GameObject* object = ref.Get()) object->SetActive(active);
}

}  // namespace tromble
