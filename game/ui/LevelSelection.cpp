/*
 * Drives the paging of the menu. A move snaps the pager, hides the arrows and schedules
 * UpdateArrows, which sets them for the new screen, saves that screen and animates only the page
 * in view. At startup a coroutine restores the saved screen and, after a completed level, may
 * scroll on and start an unlock. Static flags carry what the level scene knew into the menu, and
 * InPrewarm holds back the arrows and the saving while a preview is open.
 */
#include "game/ui/LevelSelection.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/audio/MyAudioManager.h"
#include "game/core/GameManager.h"
#include "game/player/SharedSound.h"
#include "game/progress/SaveData.h"
#include "game/ui/EpisodePage.h"
#include "game/ui/LevelButton.h"
#include "game/ui/MainMenu.h"
#include "game/ui/MainPage.h"

namespace tromble {

void LevelSelection::Reflect(engine::TypeBuilder<LevelSelection>& type) {
    type.Field("m_arrowLeft", &LevelSelection::m_arrowLeft).Field("m_arrowRight", &LevelSelection::m_arrowRight);
    type.Operation("NextPage", &LevelSelection::NextPage)
        .Operation("PreviousPage", &LevelSelection::PreviousPage)
        .Operation("GoToMainPage", &LevelSelection::GoToMainPage)
        .Operation("OpenEpisodes", &LevelSelection::OpenEpisodes);
}
TROMBLE_COMPONENT(LevelSelection);

// More than a query: with 10 stars required, 9 leave the answer to the saved flag, while 10 write
// the episode as unlocked and return false.
bool LevelSelection::IsEpisodeLocked(const EpisodeDefinition& ep) {
    if (SaveData::GetStarCount() < ep.StarsRequired) return SaveData::GetEpisodeSaveData(ep).Locked;
    SaveData::SaveEpisodeLocked(ep, false);
    return false;
}

void LevelSelection::Awake() {
    // Static, so a value from an earlier menu would otherwise survive the scene change.
    InPrewarm = false;
    m_pager = GetComponent<engine::HorizontalPager>();
    m_scrollRect = GetComponent<engine::ScrollRect>();
    m_mainPage = engine::FindObjectOfType<MainPage>(true);
}

void LevelSelection::OnEnable() {
    // Relies on Awake having found the pager; without one there are no drags to follow.
    if (!m_pager) return;
    m_dragBegin = m_pager->OnDragBegin.Subscribe([this] { HideArrows(); });
    m_dragEnd = m_pager->OnDragEnd.Subscribe([this] { DelayedUpdateArrows(); });
}

void LevelSelection::OnDisable() {
    m_dragBegin.Reset();
    m_dragEnd.Reset();
}

void LevelSelection::Start() { StartCoroutine(StartupSequence()); }

engine::Routine LevelSelection::StartupSequence() {
    // The order found here is taken as the screen order: entry 0 is screen 1, since screen 0 is
    // the main page.
    m_epPages = gameObject().GetComponentsInChildren<EpisodePage>(true);
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (m_pager) m_pager->SnapTo(SaveData::GetLastSelectedEpisode(), false);
    UpdateArrows();
    // After the last story level there is no next level to show: the pager stays where it was.
    if (!GameManager::CurrentLevel || ReturningWithoutCompletion || !MainMenu::NextLevel) co_return;
    co_await engine::WaitForSeconds(0.01f);
    LevelButton* next = FindNextLevelButton();
    // A button that was not found counts as lying in another episode, so the pager scrolls then
    // too. The scroll runs beside the unlock: it starts after 0.5 s, and the lock opens after 1 s.
    if (!next || !IsLevelInSameEpisodeAsCurrentLevel(next)) StartCoroutine(ScrollOnSequence());
    // No unlock is played in an episode that is still locked, nor when a replayed level had
    // already opened the next one.
    const EpisodePage* page = next ? next->EpisodePage.Get() : nullptr;
    if (page && page->Episode() && !SaveData::GetEpisodeSaveData(*page->Episode()).Locked &&
        !NextLevelWasUnlockedAlready)
        next->StartUnlockSequence();
}

engine::Routine LevelSelection::ScrollOnSequence() {
    co_await engine::WaitForSeconds(0.5f);
    MoveBy(1);
    co_await engine::WaitForSeconds(0.75f);
    // MoveBy already schedules an update after 0.3 s; this one repeats it 0.75 s after the move,
    // with the screen the pager reports by then.
    UpdateArrows();
}

LevelButton* LevelSelection::FindNextLevelButton() const {
    // Buttons are matched by address. The check on NextLevel matters because a button before
    // Initialize has a null level too, and null would match null.
    for (const EpisodePage* page : engine::FindObjectsOfType<EpisodePage>(true))
        for (LevelButton* button : page->LevelButtons)
            if (MainMenu::NextLevel && button->LevelDefinition == MainMenu::NextLevel) return button;
    engine::Log::Warning("Didn't find NextLevelButton!");
    return nullptr;
}

bool LevelSelection::IsLevelInSameEpisodeAsCurrentLevel(const LevelButton* lvlButton) const {
    if (!lvlButton || !lvlButton->EpisodePage || !GameManager::CurrentLevel) return false;
    return EpisodeDefinitions::GetStoryEpisodeDefinition(lvlButton->EpisodePage->m_episode) ==
           GameManager::CurrentLevel->Episode;
}

void LevelSelection::CheckLocks() {
    for (EpisodePage* page : m_epPages) page->ReInitialize();
}

void LevelSelection::MoveBy(int screens) {
    if (m_pager) m_pager->SnapTo(m_pager->CurrentScreen() + screens, true);
    HideArrows();
    DelayedUpdateArrows();
}

void LevelSelection::NextPage() { MoveBy(1); }
void LevelSelection::PreviousPage() { MoveBy(-1); }
void LevelSelection::GoToMainPage() { MoveBy(-CurrentScreen()); }

void LevelSelection::OpenEpisodes() {
    const int saved = SaveData::GetLastSelectedEpisode();
    // A saved 0 means the main page, so screen 1 is used instead. With 3 saved and screen 1 in
    // view, the move is +2.
    MoveBy((saved > 0 ? saved : 1) - CurrentScreen());
}

EpisodePage* LevelSelection::CurrentEpisodePage() const {
    const int index = CurrentScreen() - 1;
    return index >= 0 && index < int(m_epPages.size()) ? m_epPages[index] : nullptr;
}

void LevelSelection::HideArrows() {
    if (m_arrowLeft) m_arrowLeft->SetActive(false);
    if (m_arrowRight) m_arrowRight->SetActive(false);
    // During a preview the idle animation of the page is left running.
    if (InPrewarm) return;
    for (EpisodePage* page : m_epPages) page->SetIdleAnimation(false);
}

void LevelSelection::DelayedUpdateArrows() {
    // Restarting the wait means several moves within 0.3 s lead to one update, after the last of
    // them.
    if (m_changePageRoutine.IsRunning()) StopCoroutine(m_changePageRoutine);
    m_changePageRoutine = StartCoroutine(ArrowUpdateRoutine());
}

engine::Routine LevelSelection::ArrowUpdateRoutine() {
    co_await engine::WaitForSeconds(0.3f);
    UpdateArrows();
}

void LevelSelection::UpdateArrows() {
    const int current = CurrentScreen();
    // With five screens, screen 0 shows no arrow, 1 to 3 show both and 4 only the left one. During
    // a preview this block is skipped, but the idle animation below is still set.
    if (!InPrewarm) {
        const int count = m_pager ? m_pager->ScreenCount() : 1;
        const bool onMainPage = current == 0;
        if (m_arrowLeft) m_arrowLeft->SetActive(!onMainPage);
        if (m_arrowRight) m_arrowRight->SetActive(!onMainPage && current < count - 1);
        if (m_mainPage) m_mainPage->SetRacingButton(!onMainPage);
        SaveCurrentEpisode();
    }
    for (std::size_t i = 0; i < m_epPages.size(); ++i) m_epPages[i]->SetIdleAnimation(current == int(i) + 1);
}

void LevelSelection::SaveCurrentEpisode() { SaveData::SaveLastSelectedEpisode(CurrentScreen()); }

// Both branches depend on InPrewarm, so it matters whether a caller sets that flag before or after
// this call.
void LevelSelection::SetScrollRectEnabled(bool enabled) {
    if (m_scrollRect) m_scrollRect->SetEnabled(enabled);
    if (enabled) {
        UpdateArrows();
    } else {
        HideArrows();
    }
}

const AudioClipData* LevelSelection::UnlockAudio() const {
    return SharedSound::Get(&MyAudioManager::Audio_LevelUnlock01);
}

}  // namespace tromble
