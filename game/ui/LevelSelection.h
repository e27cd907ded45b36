#pragma once
/// The menu's pager of screens (0: the main page, i + 1: episode page i) with its arrows. When the
/// menu opens after a completed level it snaps to the last saved screen, scrolls one screen on
/// when the next level lies in the next episode, and plays the next level's unlock sequence when
/// this completion unlocked it. After the last story level (no next level) it stays on the
/// saved screen.
/// Content: beside a ScrollRect and a HorizontalPager:
///   {"type": "LevelSelection", "m_arrowLeft": "@left", "m_arrowRight": "@right"}.
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/ui/HorizontalPager.h"
#include "engine/ui/ScrollRect.h"
#include "game/audio/AudioClipData.h"
#include "game/progress/EpisodeDefinition.h"

namespace tromble {

class EpisodePage;
class LevelButton;
class MainPage;

class LevelSelection : public engine::Component {
public:
    /// The level after the completed one was unlocked before it was completed.
    inline static bool NextLevelWasUnlockedAlready = false;
    /// The player left a level without completing it.
    inline static bool ReturningWithoutCompletion = false;
    /// A level's mission preview is open.
    inline static bool InPrewarm = false;

    engine::Ref<engine::GameObject> m_arrowLeft;
    engine::Ref<engine::GameObject> m_arrowRight;
    /// Locked while the star total is below the episode's requirement and the episode was not
    /// bought; reaching the requirement saves the episode as unlocked for good.
    static bool IsEpisodeLocked(const EpisodeDefinition& ep);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    /// The button of MainMenu::NextLevel on any episode page, or none (with a warning).
    LevelButton* FindNextLevelButton() const;
    /// Whether the button's page shows the episode of GameManager::CurrentLevel.
    bool IsLevelInSameEpisodeAsCurrentLevel(const LevelButton* lvlButton) const;
    /// Re-initializes every episode page.
    void CheckLocks();
    void NextPage();
    void PreviousPage();
    /// Scrolls back to the main page.
    void GoToMainPage();
    /// Scrolls to the last saved episode page (the first episode when none was saved).
    void OpenEpisodes();
    void HideArrows();
    /// UpdateArrows 0.3 s from now, cancelling a pending one.
    void DelayedUpdateArrows();
    void UpdateArrows();
    void SaveCurrentEpisode();
    void SetScrollRectEnabled(bool enabled);

    int CurrentScreen() const { return m_pager ? m_pager->CurrentScreen() : 0; }
    const std::vector<EpisodePage*>& EpisodePages() const { return m_epPages; }
    /// The episode page on the current screen, or none on the main page.
    EpisodePage* CurrentEpisodePage() const;
    const AudioClipData* UnlockAudio() const;
    engine::HorizontalPager* ScrollSnap() const { return m_pager.Get(); }
    engine::ScrollRect* ScrollView() const { return m_scrollRect.Get(); }

    static void Reflect(engine::TypeBuilder<LevelSelection>& type);

private:
    engine::Routine StartupSequence();
    engine::Routine ScrollOnSequence();
    engine::Routine ArrowUpdateRoutine();
    void MoveBy(int screens);

    engine::Ref<engine::HorizontalPager> m_pager;
    engine::Ref<engine::ScrollRect> m_scrollRect;
    engine::Ref<MainPage> m_mainPage;
    std::vector<EpisodePage*> m_epPages;
    engine::RoutineHandle m_changePageRoutine;
    engine::Subscription m_dragBegin;
    engine::Subscription m_dragEnd;
};

}  // namespace tromble
