#pragma once
/// Lets level content report mission progress: scripted events call `ReportProgress`.
#include "engine/content/TypeRegistry.h"
#include "game/progress/MissionSubType.h"
#include "game/progress/MissionType.h"

namespace tromble {

class ReportMission : public engine::Component {
public:
    MissionType m_missionType = MissionType::FinishLevel;
    MissionSubType m_missionSubType = MissionSubType::None;
    /// Progress counted per report.
    int m_count = 1;

    /// Reports `m_count` units of (`m_missionType`, `m_missionSubType`) to the mission manager.
    /// Without a mission manager in the scene it logs a warning and does nothing.
    void ReportProgress();
    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<ReportMission>& type);
};

}  // namespace tromble
