/*
 * Covers a scene change with an animated screen. StartLoad runs one coroutine that picks a colour
 * and a tip, plays the appear clip, requests the scene, plays the disappear clip and destroys the
 * screen. The object has to outlive the load it requests, because the coroutine goes on after it.
 */
#include "game/core/LoadingScreen.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/core/SceneController.h"
#include "game/ui/Tips.h"

namespace tromble {

void LoadingScreen::Reflect(engine::TypeBuilder<LoadingScreen>& type) {
    type.Field("m_bg", &LoadingScreen::m_bg)
        .Field("m_bgColors", &LoadingScreen::m_bgColors)
        .Field("m_animator", &LoadingScreen::m_animator)
        .Field("m_appearAnimation", &LoadingScreen::m_appearAnimation)
        .Field("m_disappearAnimation", &LoadingScreen::m_disappearAnimation)
        .Field("m_tipText", &LoadingScreen::m_tipText)
        .Field("m_delayBeforeLoad", &LoadingScreen::m_delayBeforeLoad);
}
TROMBLE_COMPONENT(LoadingScreen);

void LoadingScreen::Start() { engine::DontDestroyOnLoad(&gameObject()); }

void LoadingScreen::StartLoad(const std::string& scene) { StartCoroutine(LoadSequence(scene)); }

// Takes the name by value: the coroutine is suspended several times and may outlive the caller's
// string.
engine::Routine LoadingScreen::LoadSequence(std::string scene) {
    if (m_bgColors.empty()) {
        engine::Log::Error("LoadingScreen: no background colours are set");
    } else if (m_bg) {
        m_bg->color =
            m_bgColors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(m_bgColors.size())))];
    }
    if (m_tipText) m_tipText->text = "提示: " + Tips::GetRandomTip();
    co_await PlayAndWait(m_appearAnimation);
    co_await engine::WaitForSeconds(m_delayBeforeLoad);
    SceneController::LoadSceneWithoutLoadingScreen(scene);
    co_await PlayAndWait(m_disappearAnimation);
    engine::Destroy(&gameObject());
}

engine::Routine LoadingScreen::PlayAndWait(std::shared_ptr<engine::AnimationClip> clip) {
    engine::Animation* animator = m_animator.Get();
    // A missing clip or animator ends the wait at once, so the load still goes ahead.
    if (!clip || !animator) co_return;
    if (!animator->GetClip(clip->Name())) animator->AddClip(clip);
    animator->Play(clip->Name());
    // Named first: g++ 12 mishandles lambdas with non-trivial captures made inside co_await.
    const std::function<bool()> stillPlaying = [this, name = clip->Name()] {
        // The animator is checked on each poll because it may be destroyed during the wait.
        return m_animator && m_animator->IsPlaying(name);
    };
    co_await engine::WaitWhile(stillPlaying);
}

}  // namespace tromble
