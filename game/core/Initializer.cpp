#include "game/core/Initializer.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/SceneController.h"

namespace tromble {

void Initializer::Reflect(engine::TypeBuilder<Initializer>& type) { type.Field("m_version", &Initializer::m_version); }
TROMBLE_COMPONENT(Initializer);

void Initializer::Start() { StartCoroutine(StartupRoutine()); }

void Initializer::DeleteProgressOnNewVersion() {
    const std::string key = "IsNewVersion" + std::to_string(m_version);
    engine::KeyValueStore& store = engine::Store();
    if (store.GetInt(key, 1) == 1) {
        engine::Log::Info("New progress version " + std::to_string(m_version) + ": saved progress wiped");
        store.DeleteAll();
    }
    store.SetInt(key, 0);
}

engine::Routine Initializer::StartupRoutine() {
    DeleteProgressOnNewVersion();
    engine::Application::SetTargetFrameRate(60);
    engine::Input::SetMultiTouchEnabled(false);
    co_await engine::WaitForSeconds(0.2f);
    SceneController::LoadSceneWithoutLoadingScreen("MainMenu");
}

}  // namespace tromble
