#pragma once
/// A room that counts the paper rolls dropped into its trigger volume: an entering object whose
/// TriggerableObject identifier is `m_triggerID` counts one roll; from the `m_paperRollsNeeded`th
/// roll on, every roll reports one unit of the dry-room mission.
#include "engine/content/TypeRegistry.h"

namespace tromble {

class PuzzleDryRoom : public engine::Component {
public:
    /// The TriggerableObject identifier of a paper roll.
    int m_triggerID = 55;
    int m_paperRollsNeeded = 3;
    int m_paperRollsDropped = 0;

    void OnTriggerEnter(engine::Collider& other) override;
    bool WantsUpdates() const override { return false; }

    /// Counts one roll and, once enough are in, reports the mission.
    void ReportMissionProgress();

    static void Reflect(engine::TypeBuilder<PuzzleDryRoom>& type);
};

}  // namespace tromble
