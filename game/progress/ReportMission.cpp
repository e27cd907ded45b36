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
    MissionManager* manager = MissionManager::Instance();
    if (!manager) {
        engine::Log::Warning("ReportMission on '" + name() + "': no mission manager in the scene");
        return;
    }
    manager->ReportProgress(MissionDefinition(m_missionType, m_missionSubType, m_count), m_count);
}

}  // namespace tromble
