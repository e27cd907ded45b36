/*
 * Opens and closes the racing menu and keeps its page arrows in step with the pager. Awake must
 * run before the rest, as it finds the pager and collects the episode pages that CheckLocks sets
 * up again. Dragging hides both arrows; the end of a drag, a page button or opening the menu leads
 * to DelayedUpdateArrows, which reads the pager's current screen after a short delay. Open and
 * Close also tell the main menu and switch the menu's own camera.
 */
#include "game/ui/RacingMenu.h"

#include "game/core/CoroutineExtensions.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/LevelSelection.h"
#include "game/ui/MainMenu.h"
#include "game/ui/RacingEpisodePage.h"
#include "game/ui/ShowObject.h"

namespace tromble {

void RacingMenu::Reflect(engine::TypeBuilder<RacingMenu>& type) {
    ReflectSingleton(type);
    type.Field("m_camera", &RacingMenu::m_camera)
        .Field("m_content", &RacingMenu::m_content)
        .Field("m_arrowLeft", &RacingMenu::m_arrowLeft)
        .Field("m_arrowRight", &RacingMenu::m_arrowRight);
    type.Operation("Open", &RacingMenu::Open)
        .Operation("Close", &RacingMenu::Close)
        .Operation("NextPage", &RacingMenu::NextPage)
        .Operation("PreviousPage", &RacingMenu::PreviousPage);
}
TROMBLE_COMPONENT(RacingMenu);

void RacingMenu::Awake() {
    // An instance that fails to register stops here, so its camera is left as it was and its pager
    // and page list stay empty.
    if (!RegisterSingleton()) return;
    if (!m_camera) m_camera = GetComponent<engine::Camera>();
    if (engine::Camera* camera = m_camera.Get()) camera->SetEnabled(false);
    ScrollSnap = gameObject().GetComponentInChildren<engine::HorizontalPager>(true);
    m_epPages.clear();
    for (RacingEpisodePage* page : gameObject().GetComponentsInChildren<RacingEpisodePage>(true))
        m_epPages.emplace_back(page);
}

void RacingMenu::OnEnable() {
    engine::HorizontalPager* pager = ScrollSnap.Get();
    if (!pager) return;
    m_dragSubscriptions.push_back(pager->OnDragBegin.Subscribe([this] { SetArrows(false, false); }));
    m_dragSubscriptions.push_back(pager->OnDragEnd.Subscribe([this] { DelayedUpdateArrows(); }));
}

void RacingMenu::OnDisable() { m_dragSubscriptions.clear(); }

void RacingMenu::Open() {
    AnalyticsManager::ReportCustomEvent("RacingMenuOpened");
    if (MainMenu* menu = MainMenu::Instance()) menu->OpenRacingMenu();
    if (engine::Camera* camera = m_camera.Get()) camera->SetEnabled(true);
    if (engine::GameObject* content = m_content.Get()) {
        content->SetActive(true);
        content->transform().SetLocalScale(engine::Vec3(1.0f));
    }
    // Both arrows stay hidden until the delayed update has read which page is showing.
    SetArrows(false, false);
    DelayedUpdateArrows();
}

void RacingMenu::Close() {
    if (MainMenu* menu = MainMenu::Instance()) menu->CloseRacingMenu();
    if (engine::Camera* camera = m_camera.Get()) camera->SetEnabled(false);
    SetShown(m_content, false);
}

void RacingMenu::NextPage() {
    if (engine::HorizontalPager* pager = ScrollSnap.Get()) pager->NextScreen();
    DelayedUpdateArrows();
}

void RacingMenu::PreviousPage() {
    if (engine::HorizontalPager* pager = ScrollSnap.Get()) pager->PreviousScreen();
    DelayedUpdateArrows();
}

void RacingMenu::CheckLocks() {
    for (const engine::Ref<RacingEpisodePage>& page : m_epPages)
        if (page) page->ReInitialize();
}

bool RacingMenu::IsEpisodeLocked(const EpisodeDefinition& ep) { return LevelSelection::IsEpisodeLocked(ep); }

void RacingMenu::SetArrows(bool left, bool right) {
    SetShown(m_arrowLeft, left);
    SetShown(m_arrowRight, right);
}

void RacingMenu::DelayedUpdateArrows() {
    // Dropping the pending update leaves just one, timed from the latest request, so clicks closer
    // together than the delay refresh the arrows once, after the last click.
    StopCoroutine(m_changePageRoutine);
    m_changePageRoutine = StartCoroutine(
        CoroutineExtensions::DelayAction([this] { UpdateArrows(); }, ArrowRefreshDelay));
}

void RacingMenu::UpdateArrows() {
    const engine::HorizontalPager* pager = ScrollSnap.Get();
    if (!pager) return;
    const int screen = pager->CurrentScreen();
    // With 3 pages, screen 0 shows the right arrow, 1 both and 2 the left; a single page shows
    // neither.
    SetArrows(screen > 0, screen < pager->ScreenCount() - 1);
}

}  // namespace tromble
