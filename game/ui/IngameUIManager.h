#pragma once
/// The in-game interface of a level: tap-to-start prompt, pause, missions panel, cutscene
/// letterbox and the hand-over to the level-end pages. It follows the level run through the
/// events of the game manager, the camera, the player and the collectibles while enabled. Only
/// the entry points exist so far; each logs at debug level until the interface is built.
#include <vector>

#include "engine/core/Subscription.h"
#include "game/core/SingletonBehaviour.h"
#include "game/player/DeathCause.h"
#include "game/player/DeathCauseEffect.h"

namespace tromble {

class IngameUIManager : public SingletonBehaviour<IngameUIManager> {
public:
    IngameUIManager() { m_dontDestroyOnLoad = false; }

    /// The level's introduction starts: the tap-to-start prompt is hidden.
    void OnStartIntro();
    /// The introduction ended: the tap-to-start prompt is shown.
    void OnStartPrewarm();
    /// The run was started by a press.
    void OnStartGame();
    void OnLevelCompleted();
    void OnLevelFailed(DeathCause cause);
    /// A cutscene begins / ends; with `letterbox` the letterbox bars appear / disappear.
    void StartCutscene(bool letterbox);
    void EndCutscene(bool letterbox);

    /// Shows or hides the dash tutorial hint.
    void SetDashTutorial(bool visible);
    /// A sugar cube was picked up: it flies to the currency counter.
    void CollectSC();

    /// The death caption of the interface.
    engine::Ref<tromble::DeathCauseEffect> DeathCauseEffect;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<IngameUIManager>& type);

private:
    std::vector<engine::Subscription> m_subscriptions;
};

}  // namespace tromble
