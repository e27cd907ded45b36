/*
 * Counts the objects its trigger accepts and reports progress on the dry-room mission when enough
 * have arrived. The trigger and the reflected operation share one counter, so a scripted call
 * counts like a dropped object.
 */
#include "game/puzzles/PuzzleDryRoom.h"

#include "engine/physics/Collider.h"
#include "game/level/TriggerableObject.h"
#include "game/progress/ReportMission.h"

namespace tromble {

void PuzzleDryRoom::Reflect(engine::TypeBuilder<PuzzleDryRoom>& type) {
    type.Field("m_triggerID", &PuzzleDryRoom::m_triggerID)
        .Field("m_paperRollsNeeded", &PuzzleDryRoom::m_paperRollsNeeded);
    type.Operation("ReportMissionProgress", &PuzzleDryRoom::ReportMissionProgress);
}
TROMBLE_COMPONENT(PuzzleDryRoom);

void PuzzleDryRoom::OnTriggerEnter(engine::Collider& other) {
    // Objects that do not match m_triggerID leave the count unchanged.
    if (TriggerableObject::IsAccepted(other.gameObject(), {m_triggerID})) ReportMissionProgress();
}

void PuzzleDryRoom::ReportMissionProgress() {
    ++m_paperRollsDropped;
    // With 3 needed, the first two calls only count and the third reports one unit.
    if (m_paperRollsDropped >= m_paperRollsNeeded)
        ReportMission::ReportOne(MissionType::Custom, MissionSubType::Custom_DryRoom,
                                 "PuzzleDryRoom on '" + name() + "'");
}

}  // namespace tromble
