#pragma once
/// The menu scene's manager: its start-up (rate request after many level starts), the back key,
/// the slowly moving 3D background camera that follows the pager, and the hand-over to the
/// character selection page.
///
/// The back key (Escape) backs out one step: an open popup or page closes through its own back
/// button (while one is open here nothing happens), a mission preview closes, an episode page
/// scrolls back to the main page, and the main page opens the quit popup.
/// Content: {"type": "MainMenu", "MainPage": "@mainPage", "LevelSelection": "@pager", "CurrencyHUD": "@hud",
///           "RateThisAppPage": "@rate", "settingsPopup": "@settings", "quitPopup": "@quit",
///           "rectTransformExtras": ["@quit/content", ...], "m_inputDisabler": "@blocker",
///           "m_sceneCamera": "@bgCamera", "m_cameraPosMultiplier": 1.5, "m_endZPosition": -8,
///           "m_bgCameraSpeed": 0.05, "m_scParticle": "@burst"}.
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SingletonBehaviour.h"
#include "game/progress/LevelDefinition.h"
#include "game/ui/MainMenuCurrencyHUD.h"
#include "game/ui/MainPage.h"
#include "game/ui/QuitPopup.h"
#include "game/ui/RateThisAppPage.h"
#include "game/ui/SettingsPopup.h"

namespace tromble {

class LevelSelection;
class PopupManager;

class MainMenu : public SingletonBehaviour<MainMenu> {
public:
    /// Level starts after which the menu asks once for a rating.
    static constexpr int kShowRateAppAfterLevelPlays = 40;
    /// The level the menu opens on (the one after the last completed level), or none.
    inline static const LevelDefinition* NextLevel = nullptr;

    MainMenu() { m_dontDestroyOnLoad = false; }

    engine::Ref<tromble::MainPage> MainPage;
    engine::Ref<tromble::LevelSelection> LevelSelection;
    engine::Ref<MainMenuCurrencyHUD> CurrencyHUD;
    engine::Ref<tromble::RateThisAppPage> RateThisAppPage;
    engine::Ref<SettingsPopup> settingsPopup;
    engine::Ref<QuitPopup> quitPopup;
    /// Panels that, while active, keep the back key from the main menu.
    std::vector<engine::Ref<engine::RectTransform>> rectTransformExtras;
    /// Full-screen blocker: active means menu input is off.
    engine::Ref<engine::GameObject> m_inputDisabler;
    engine::Ref<engine::Camera> m_sceneCamera;
    /// The menu's own screen UI: hidden while the character selection page shows, because
    /// canvases draw over every camera's picture rather than with their camera.
    engine::Ref<engine::GameObject> m_menuContent;
    float m_cameraPosMultiplier = 1.0f;
    float m_endZPosition = 0.0f;
    /// Fraction of one camera swing per second.
    float m_bgCameraSpeed = 0.05f;
    engine::Ref<engine::ParticleSystem> m_scParticle;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetInput(bool enabled);
    /// One step back (see the class note).
    void PressedBackButton();
    /// False while the character selection page or a panel of `rectTransformExtras` (the
    /// spinner page's content among them) is showing.
    bool CheckOpenMenus() const;
    void ShowMainPage(bool showHud);
    void HideMainPage(bool hideHud);
    void OpenRacingMenu();
    void CloseRacingMenu();
    void OpenCharacterSelection();
    void CloseCharacterSelection();
    void PlaySCParticle();
    void SignInGooglePlay();
    void SignOutGooglePlay();
    /// Background camera x := multiplier × pager position × screen count.
    void UpdateSceneCameraX();
    /// Shows the menu's cameras and screen UI (true), or hands the screen to a page that films
    /// its own corner of the world (false).
    void SetMenuCameras(bool enabled);

    static void Reflect(engine::TypeBuilder<MainMenu>& type);

private:
    engine::Routine StartupSequence();
    /// The background camera's z eases out to `m_endZPosition` and back, for as long as the menu lives.
    engine::Routine ZoomInOut();

    engine::Ref<engine::Camera> m_mainCam;
    engine::Ref<PopupManager> m_popupManager;
    float m_startZPosition = 0.0f;
    bool m_fogBeforeCharacterSelection = false;
    engine::Subscription m_pageClosed;
};

}  // namespace tromble
