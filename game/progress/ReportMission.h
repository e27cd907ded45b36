#pragma once
/// Lets level content report mission progress: scripted events call `ReportProgress`.
#include <string>

#include "engine/content/TypeRegistry.h"
#include "game/progress/MissionDefinition.h"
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
    /// Reports one unit of progress on (`type`, `subType`) the way the bosses and puzzles count
    /// their missions: a definition with count 0, added count 1. Without a mission manager
    /// `reporter` is named in a warning and nothing else happens.
    static void ReportOne(MissionType type, MissionSubType subType, const std::string& reporter);
    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<ReportMission>& type);

private:
    static void Report(const MissionDefinition& definition, int addCount, const std::string& reporter);
};

}  // namespace tromble
