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
    m_subscriptions.push_back(GameManager::OnIntroStarted.Subscribe([this] { OnStartIntro(); }));
    m_subscriptions.push_back(GameManager::OnAwaitingFirstTap.Subscribe([this] { OnStartPrewarm(); }));
    m_subscriptions.push_back(GameManager::OnRunStarted.Subscribe([this] { OnStartGame(); }));
    m_subscriptions.push_back(GameManager::OnCompleted.Subscribe([this] { OnLevelCompleted(); }));
    m_subscriptions.push_back(GameManager::OnFailed.Subscribe([this](DeathCause cause) { OnLevelFailed(cause); }));
    m_subscriptions.push_back(PlayerCharacter::OnDashed.Subscribe([this] { SetDashTutorial(false); }));
    m_subscriptions.push_back(Collectible::OnSugarCubeCollected.Subscribe([this] { CollectSC(); }));
    m_subscriptions.push_back(
        CameraManager::OnCutsceneStarted.Subscribe([this](bool letterbox) { StartCutscene(letterbox); }));
    m_subscriptions.push_back(
        CameraManager::OnCutsceneEnded.Subscribe([this](bool letterbox) { EndCutscene(letterbox); }));
}

void IngameUIManager::OnDisable() { m_subscriptions.clear(); }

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
