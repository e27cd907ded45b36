/*
 * Passes mission progress on to the MissionManager. Level content comes in through the component's
 * ReportProgress and its reflected fields, other code through the static ReportOne, and both end
 * in Report, which makes the one check for a manager.
 */
#include "game/progress/ReportMission.h"

#include "engine/core/Log.h"
#include "game/progress/MissionManager.h"

namespace tromble {

void ReportMission::Reflect(engine::TypeBuilder<ReportMission>& type) {
    type.Operation("ReportProgress", &ReportMission::ReportProgress);
    type.Field("m_missionType", &ReportMission::m_missionType)
        .Field("m_missionSubType", &ReportMission::m_missionSubType)
        .Field("m_count", &ReportMission::m_count);
}
TROMBLE_COMPONENT(ReportMission);

void ReportMission::ReportProgress() {
    // m_count is used twice: with 5, the definition carries a count of 5 and 5 units are added.
    Report(MissionDefinition(m_missionType, m_missionSubType, m_count), m_count, "ReportMission on '" + name() + "'");
}

void ReportMission::ReportOne(MissionType type, MissionSubType subType, const std::string& reporter) {
    Report(MissionDefinition(type, subType, 0), 1, reporter);
}

void ReportMission::Report(const MissionDefinition& definition, int addCount, const std::string& reporter) {
    MissionManager* manager = MissionManager::Instance();
    if (!manager) {
        engine::Log::Warning(reporter + ": no mission manager in the scene");
        return;
    }
    manager->ReportProgress(definition, addCount);
}

}  // namespace tromble
