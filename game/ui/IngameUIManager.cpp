#include "game/ui/IngameUIManager.h"

#include "engine/core/Log.h"

namespace tromble {

void IngameUIManager::Reflect(engine::TypeBuilder<IngameUIManager>& type) {
    ReflectSingleton(type);
    type.Field("DeathCauseEffect", &IngameUIManager::DeathCauseEffect);
    type.Operation("SetDashTutorial", &IngameUIManager::SetDashTutorial);
}
TROMBLE_COMPONENT(IngameUIManager);

void IngameUIManager::OnStartIntro() { engine::Log::Debug("IngameUIManager: introduction started"); }
void IngameUIManager::OnStartPrewarm() { engine::Log::Debug("IngameUIManager: waiting for the first tap"); }
void IngameUIManager::OnStartGame() { engine::Log::Debug("IngameUIManager: run started"); }
void IngameUIManager::OnLevelCompleted() { engine::Log::Debug("IngameUIManager: level completed"); }
void IngameUIManager::OnLevelFailed(PlayerCharacter::DeathCause cause) {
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
