#pragma once
/// The racing menu of the menu scene: its own camera and a pager with one page per racing
/// episode, opened from the main page's racing button.
///
/// Rules:
/// - when created its camera is taken and switched off, and the pager and every episode page
///   (inactive ones too) are found among its children;
/// - `Open()`: the analytics event "RacingMenuOpened", the main menu hands over the screen, the
///   camera on, the content shown at scale 1, both arrows hidden and refreshed 0.3 s later;
///   `Close()`: the main menu takes the screen back, camera off, content hidden;
/// - dragging the pager hides both arrows; the end of a drag refreshes them 0.3 s later (a
///   pending refresh is replaced). The right arrow shows before the last page, the left one
///   after the first;
/// - `IsEpisodeLocked(ep)`: an episode whose star requirement the story stars meet is saved as
///   open and reported open; otherwise its saved lock state (locked by default).
/// Content: {"type": "RacingMenu", "m_camera": "@racingCamera", "m_content": "@racingContent",
///           "m_arrowLeft": "@left", "m_arrowRight": "@right"}
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/render/Camera.h"
#include "engine/ui/HorizontalPager.h"
#include "game/core/SingletonBehaviour.h"
#include "game/progress/EpisodeDefinition.h"

namespace tromble {

class RacingEpisodePage;

class RacingMenu : public SingletonBehaviour<RacingMenu> {
public:
    static constexpr float ArrowRefreshDelay = 0.3f;

    RacingMenu() { m_dontDestroyOnLoad = false; }

    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::GameObject> m_content;
    engine::Ref<engine::GameObject> m_arrowLeft;
    engine::Ref<engine::GameObject> m_arrowRight;

    // Found when created.
    engine::Ref<engine::HorizontalPager> ScrollSnap;
    std::vector<engine::Ref<RacingEpisodePage>> m_epPages;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    void Open();
    void Close();
    void NextPage();
    void PreviousPage();
    /// Sets every page up again (after a purchase).
    void CheckLocks();
    static bool IsEpisodeLocked(const EpisodeDefinition& ep);
    bool IsOpen() const { return m_content && m_content->activeSelf(); }

    static void Reflect(engine::TypeBuilder<RacingMenu>& type);

private:
    void SetArrows(bool left, bool right);
    void DelayedUpdateArrows();
    void UpdateArrows();

    std::vector<engine::Subscription> m_dragSubscriptions;
    engine::RoutineHandle m_changePageRoutine;
};

}  // namespace tromble
