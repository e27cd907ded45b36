/*
 * Two coroutines and a per-frame update drive the menu. Start launches StartupSequence, which sets
 * up input, starts the endless ZoomInOut and then decides on the rating request. ZoomInOut writes
 * the background camera's z while Update writes its x, so each reads the current position first
 * and changes one axis. Both sub-screens take over through SetMenuCameras; character selection
 * also saves the fog setting, and its closing comes back as an event subscribed between OnEnable
 * and OnDisable. References set in content are tested before use, so a scene may leave them out.
 */
#include "game/ui/MainMenu.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/EventSystem.h"
#include "game/progress/SaveData.h"
#include "game/services/SocialManager.h"
#include "game/ui/CharacterSelectionPage.h"
#include "game/ui/EpisodePage.h"
#include "game/ui/LevelSelection.h"
#include "game/ui/PopupManager.h"

namespace tromble {

void MainMenu::Reflect(engine::TypeBuilder<MainMenu>& type) {
    ReflectSingleton(type);
    // These names are the keys used in content files, so renaming one means changing the content
    // with it.
    type.Field("MainPage", &MainMenu::MainPage)
        .Field("LevelSelection", &MainMenu::LevelSelection)
        .Field("CurrencyHUD", &MainMenu::CurrencyHUD)
        .Field("RateThisAppPage", &MainMenu::RateThisAppPage)
        .Field("settingsPopup", &MainMenu::settingsPopup)
        .Field("quitPopup", &MainMenu::quitPopup)
        .Field("rectTransformExtras", &MainMenu::rectTransformExtras)
        .Field("m_inputDisabler", &MainMenu::m_inputDisabler)
        .Field("m_sceneCamera", &MainMenu::m_sceneCamera)
        .Field("m_menuContent", &MainMenu::m_menuContent)
        .Field("m_cameraPosMultiplier", &MainMenu::m_cameraPosMultiplier)
        .Field("m_endZPosition", &MainMenu::m_endZPosition)
        .Field("m_bgCameraSpeed", &MainMenu::m_bgCameraSpeed)
        .Field("m_scParticle", &MainMenu::m_scParticle);
    type.Operation("OpenCharacterSelection", &MainMenu::OpenCharacterSelection)
        .Operation("OpenRacingMenu", &MainMenu::OpenRacingMenu)
        .Operation("SignInGooglePlay", &MainMenu::SignInGooglePlay)
        .Operation("SignOutGooglePlay", &MainMenu::SignOutGooglePlay)
        .Operation("PressedBackButton", &MainMenu::PressedBackButton);
}
TROMBLE_COMPONENT(MainMenu);

void MainMenu::OnEnable() {
    // The callback captures this, so the subscription is held in m_pageClosed and dropped in
    // OnDisable.
    m_pageClosed = CharacterSelectionPage::OnPageClosed.Subscribe([this] { CloseCharacterSelection(); });
}

void MainMenu::OnDisable() { m_pageClosed.Reset(); }

void MainMenu::Start() { StartCoroutine(StartupSequence()); }

engine::Routine MainMenu::StartupSequence() {
    engine::Input::SetMultiTouchEnabled(false);
    if (engine::EventSystem* events = engine::EventSystem::Current())
        events->SetDragThreshold(
            engine::EventSystem::DensityScaledThreshold(events->DragThreshold(), engine::Input::ScreenDpi()));
    // The resting z has to be read before ZoomInOut starts, because that coroutine uses it as one
    // end of the swing and then overwrites the camera's z.
    if (m_sceneCamera) m_startZPosition = m_sceneCamera->transform().position().z;
    StartCoroutine(ZoomInOut());
    m_mainCam = GetComponent<engine::Camera>();
    m_popupManager = GetComponent<PopupManager>();
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    // With the limit at 40, a player with 39 level plays is not asked and one with 40 is. The
    // shown flag is saved on opening, whatever the answer, so later visits skip this block.
    if (SaveData::GetLevelPlayCount() >= kShowRateAppAfterLevelPlays && !SaveData::GetRateThisAppShown()) {
        if (RateThisAppPage) RateThisAppPage->Open();
        SaveData::SaveRateThisAppShown();
    }
    co_await engine::WaitForSeconds(1.0f);
}

engine::Routine MainMenu::ZoomInOut() {
    while (m_sceneCamera) {
        for (int swing = 0; swing < 2; ++swing) {
            const float from = swing == 0 ? m_startZPosition : m_endZPosition;
            const float to = swing == 0 ? m_endZPosition : m_startZPosition;
            // t is the fraction of the swing done: at speed 0.05 it grows by 0.05 a second, so one
            // swing takes about 20 seconds. It starts at 0, so each swing waits at least one frame
            // and the outer loop cannot spin without yielding.
            for (float t = 0.0f; t <= 1.0f; t += engine::Time::DeltaTime() * m_bgCameraSpeed) {
                // The camera may have gone during the wait for the next frame, so it is tested
                // again before each use.
                if (!m_sceneCamera) co_return;
                engine::Vec3 position = m_sceneCamera->transform().position();
                position.z = engine::Lerp(from, to, engine::SmoothStep(0.0f, 1.0f, t));
                m_sceneCamera->transform().SetPosition(position);
                co_await engine::NextFrame();
            }
        }
    }
}

void MainMenu::Update() {
    UpdateSceneCameraX();
    if (engine::Input::GetKeyDown("Escape")) PressedBackButton();
}

void MainMenu::UpdateSceneCameraX() {
    // The member LevelSelection hides the class of the same name here, hence the tromble:: in
    // front of the type.
    const tromble::LevelSelection* selection = LevelSelection.Get();
    const engine::ScrollRect* scroll = selection ? selection->ScrollView() : nullptr;
    const engine::HorizontalPager* pager = selection ? selection->ScrollSnap() : nullptr;
    if (!m_sceneCamera || !scroll || !pager) return;
    engine::Vec3 position = m_sceneCamera->transform().position();
    // With multiplier 1.5, scroll position 0.5 and 4 screens, x is 1.5 * (0.5 * 4) = 3.
    position.x = m_cameraPosMultiplier * (scroll->horizontalNormalizedPosition() * float(pager->ScreenCount()));
    m_sceneCamera->transform().SetPosition(position);
}

void MainMenu::PressedBackButton() {
    if (!CheckOpenMenus()) return;
    tromble::LevelSelection* selection = LevelSelection.Get();
    EpisodePage* page = selection ? selection->CurrentEpisodePage() : nullptr;
    // The preview is tested before the plain episode page, since both cases have a current page
    // and the other order would leave the page with its preview still open. No current page, or no
    // pager at all, leads to the quit popup.
    if (page && LevelSelection::InPrewarm) {
        page->ClosePrewarm();
    } else if (page) {
        selection->GoToMainPage();
    } else if (quitPopup) {
        quitPopup->Open();
    }
}

bool MainMenu::CheckOpenMenus() const {
    const CharacterSelectionPage* characters = CharacterSelectionPage::Instance();
    if (characters && characters->IsOpen()) return false;
    // activeInHierarchy also takes the parents into account, so a panel under a hidden parent does
    // not block the back key.
    for (const auto& extra : rectTransformExtras)
        if (extra && extra->gameObject().activeInHierarchy()) return false;
    return true;
}

void MainMenu::SetInput(bool enabled) {
    if (m_inputDisabler) m_inputDisabler->SetActive(!enabled);
}

// showHud decides only about the currency panel; the buttons appear either way.
void MainMenu::ShowMainPage(bool showHud) {
    if (showHud && CurrencyHUD) CurrencyHUD->Show();
    if (MainPage) MainPage->ShowButtons();
}

void MainMenu::HideMainPage(bool hideHud) {
    if (hideHud && CurrencyHUD) CurrencyHUD->Hide();
    if (MainPage) MainPage->HideButtons();
}

void MainMenu::SetMenuCameras(bool enabled) {
    // m_mainCam is empty until StartupSequence has fetched it, so an earlier call switches only
    // the other two.
    if (m_mainCam) m_mainCam->SetEnabled(enabled);
    if (m_sceneCamera) m_sceneCamera->SetEnabled(enabled);
    if (m_menuContent) m_menuContent->SetActive(enabled);
}

void MainMenu::OpenRacingMenu() { SetMenuCameras(false); }

void MainMenu::CloseRacingMenu() { SetMenuCameras(true); }

void MainMenu::OpenCharacterSelection() {
    CharacterSelectionPage* page = CharacterSelectionPage::Instance();
    // Leaving before anything is switched off keeps the menu visible when there is no page to
    // show.
    if (!page) return;
    SetMenuCameras(false);
    m_fogBeforeCharacterSelection = engine::RenderSettings::fog();
    engine::RenderSettings::SetFog(false);
    page->Open();
}

// Relies on an earlier OpenCharacterSelection: the saved fog value starts as false, so without one
// this would turn fog off.
void MainMenu::CloseCharacterSelection() {
    SetMenuCameras(true);
    engine::RenderSettings::SetFog(m_fogBeforeCharacterSelection);
}

void MainMenu::PlaySCParticle() {
    if (m_scParticle) m_scParticle->Play(true);
}

void MainMenu::SignInGooglePlay() {
    // The callback captures its own copy of the reference instead of this, so it does not depend
    // on the menu still existing when it runs, and it tests the popup at that moment.
    engine::Ref<SettingsPopup> popup = settingsPopup;
    SocialManager::SignIn([popup] {
        if (popup) popup->HideGoogleSignInButton();
    });
}

void MainMenu::SignOutGooglePlay() {
    SocialManager::SignOut();
    if (settingsPopup) settingsPopup->ShowGoogleSignInButton();
}

}  // namespace tromble
