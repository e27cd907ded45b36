#pragma once
/// The missions panel of a level: one row per mission of the level (in hierarchy order under
/// the rows' parent). It slides in whenever a mission makes progress and animates that row's
/// count (and its achieved look when the mission completes); while paused it is shown in place
/// without animation; at the level's end it stays open under the level-end page's heading.
/// Content: {"type": "IngameMissionsPage", ...the Popup settings..., "m_topic": "@topic",
///           "m_missionItemParent": "@rows"}
#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "game/progress/MissionManager.h"
#include "game/ui/Popup.h"

namespace engine {
class Text;
}

namespace tromble {

class MissionUIItem;

class IngameMissionsPage : public Popup {
public:
    /// Seconds before a row shows its new count, and how long it then stays.
    static constexpr float UpdateDelay = 0.7f;
    static constexpr float CompletedHold = 1.2f;

    engine::Ref<engine::Text> m_topic;
    engine::Ref<engine::GameObject> m_missionItemParent;
    bool m_isOpen = false;
    /// Finishes the running mission-update sequence at once; empty when none runs.
    std::function<void()> Skip;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Opens with the appear clip and sound unless it already counts as open.
    void Open() override;
    /// Closes, except after the level's end (the panel stays under the level-end page).
    void Close() override;

    /// Shows every row in place at once (no clip, no sound) while the game is paused.
    void ShowPaused();
    void HidePaused();
    void ShowAllMissionItems();
    void SetTopic(const std::string& topic, const engine::Color& color);
    /// Fills the rows from the current level's missions and their saved completion.
    void InitializeMissions();
    /// Animates the row of `mission`; closes afterwards when `closeAfter`.
    void OnMissionUpdated(const MissionManager::MissionPair& mission, bool closeAfter);

    const std::vector<engine::Ref<MissionUIItem>>& Rows() const { return m_missionItems; }
    static void Reflect(engine::TypeBuilder<IngameMissionsPage>& type);

private:
    engine::Routine MissionSequence(const MissionDefinition* row, MissionDefinition current, bool completed,
                                    bool closeAfter);
    MissionUIItem* RowOf(const MissionDefinition* mission) const;

    std::vector<engine::Ref<MissionUIItem>> m_missionItems;
    engine::RoutineHandle m_missionSequence;
    engine::Ref<engine::RectTransform> m_rect;
    engine::Vec2 m_rectStartPos{0.0f};
    engine::Subscription m_missionSubscription;
};

}  // namespace tromble
