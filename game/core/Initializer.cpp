#include "game/core/Initializer.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "game/core/SceneController.h"
#include "game/progress/SaveData.h"

namespace tromble {

void Initializer::Reflect(engine::TypeBuilder<Initializer>& type) { type.Field("m_version", &Initializer::m_version); }
TROMBLE_COMPONENT(Initializer);

void Initializer::Start() { StartCoroutine(StartupRoutine()); }

void Initializer::DeleteProgressOnNewVersion() {
    const std::string key = "IsNewVersion" + std::to_string(m_version);
    // Only a missing key means a new version. A key that is present but unreadable is damage: it
    // reads as false (logged by the store), since wiping everything for it would turn one bad
    // value into the loss of all progress.
    const bool newVersion = SaveData::HasValue(key) ? SaveData::GetFlag(key, false) : true;
    if (newVersion && !SaveData::IsEmpty()) {
        engine::Log::Info("New progress version " + std::to_string(m_version) + ": saved progress wiped");
        SaveData::DeleteAll();
    }
    SaveData::SetFlag(key, false);
}

engine::Routine Initializer::StartupRoutine() {
    DeleteProgressOnNewVersion();
    engine::Application::SetTargetFrameRate(60);
    SaveData::UnlockFirstAssets();
    engine::Input::SetMultiTouchEnabled(false);
    co_await engine::WaitForSeconds(0.2f);
    SceneController::LoadSceneWithoutLoadingScreen("MainMenu");
}

}  // namespace tromble
