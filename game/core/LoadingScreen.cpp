#include "game/core/LoadingScreen.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/core/SceneController.h"
#include "game/ui/Tips.h"

namespace tromble {

void LoadingScreen::Reflect(engine::TypeBuilder<LoadingScreen>& type) {
    type.Field("m_bg", &LoadingScreen::m_bg)
        .Field("m_bgColors", &LoadingScreen::m_bgColors)
        .Field("m_tipText", &LoadingScreen::m_tipText).Field("m_delayBeforeLoad", &LoadingScreen::m_delayBeforeLoad);
}
TROMBLE_COMPONENT(LoadingScreen);

void LoadingScreen::Start() { engine::DontDestroyOnLoad(&gameObject()); }

void LoadingScreen::StartLoad(const std::string& scene) { StartCoroutine(LoadSequence(scene)); }

engine::Routine LoadingScreen::LoadSequence(std::string scene) {
    if (m_bgColors.empty()) {
        engine::Log::Error("LoadingScreen: no background colours are set");
    } else if (m_bg) {
        m_bg->color = m_bgColors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(m_bgColors.size())))];
    }
    if (m_tipText) m_tipText->text = "提示: " + Tips::GetRandomTip();
    co_await engine::WaitForSeconds(m_delayBeforeLoad);
    SceneController::LoadSceneWithoutLoadingScreen(scene);
    engine::Destroy(&gameObject());
}

}  // namespace tromble
