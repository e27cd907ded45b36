#include "game/ui/IngameUIManager.h"

#include "engine/core/Log.h"
#include "game/camera/CameraManager.h"
#include "game/core/GameManager.h"
#include "game/level/Collectible.h"
#include "game/player/PlayerCharacter.h"

namespace tromble {

void IngameUIManager::Reflect(engine::TypeBuilder<IngameUIManager>& type) {
    ReflectSingleton(type);
    type.Field("DeathCauseEffect", &IngameUIManager::DeathCauseEffect);
    type.Operation("SetDashTutorial", &IngameUIManager::SetDashTutorial);
}
TROMBLE_COMPONENT(IngameUIManager);

void IngameUIManager::OnEnable() {
    if (Instance() != this) return;  // a duplicate on its way out
    m_runSubscriptions.push_back(GameManager::OnIntroStarted.SubscribeScoped([this] { OnStartIntro(); }));
    m_runSubscriptions.push_back(GameManager::OnAwaitingFirstTap.SubscribeScoped([this] { OnStartPrewarm(); }));
    m_runSubscriptions.push_back(GameManager::OnRunStarted.SubscribeScoped([this] { OnStartGame(); }));
    m_runSubscriptions.push_back(GameManager::OnCompleted.SubscribeScoped([this] { OnLevelCompleted(); }));
    m_runSubscriptions.push_back(PlayerCharacter::OnDashed.SubscribeScoped([this] { SetDashTutorial(false); }));
    m_runSubscriptions.push_back(Collectible::OnSugarCubeCollected.SubscribeScoped([this] { CollectSC(); }));
    m_failSubscription = GameManager::OnFailed.SubscribeScoped([this](DeathCause cause) { OnLevelFailed(cause); });
    m_cutsceneSubscriptions.push_back(
        CameraManager::OnCutsceneStarted.SubscribeScoped([this](bool letterbox) { StartCutscene(letterbox); }));
    m_cutsceneSubscriptions.push_back(
        CameraManager::OnCutsceneEnded.SubscribeScoped([this](bool letterbox) { EndCutscene(letterbox); }));
}

void IngameUIManager::OnDisable() {
    m_runSubscriptions.clear();
    m_cutsceneSubscriptions.clear();
    m_failSubscription.Reset();
}

void IngameUIManager::OnStartIntro() { engine::Log::Debug("IngameUIManager: introduction started"); }
void IngameUIManager::OnStartPrewarm() { engine::Log::Debug("IngameUIManager: waiting for the first tap"); }
void IngameUIManager::OnStartGame() { engine::Log::Debug("IngameUIManager: run started"); }
void IngameUIManager::OnLevelCompleted() { engine::Log::Debug("IngameUIManager: level completed"); }
void IngameUIManager::OnLevelFailed(DeathCause cause) {
    engine::Log::Debug("IngameUIManager: level failed (" + engine::EnumToString(cause) + ")");
}

void IngameUIManager::StartCutscene(bool letterbox) {
    engine::Log::Debug(std::string("IngameUIManager: cutscene started") + (letterbox ? " with letterbox" : ""));
}
void IngameUIManager::EndCutscene(bool letterbox) {
    engine::Log::Debug(std::string("IngameUIManager: cutscene ended") + (letterbox ? " with letterbox" : ""));
}

void IngameUIManager::SetDashTutorial(bool visible) {
    engine::Log::Debug(std::string("IngameUIManager: dash tutorial ") + (visible ? "shown" : "hidden"));
}

void IngameUIManager::CollectSC() { engine::Log::Debug("IngameUIManager: sugar cube collected"); }

}  // namespace tromble
