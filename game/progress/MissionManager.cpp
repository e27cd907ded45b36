/*
 * Pairs each table entry of the level with a private progress copy, then lets reports raise the
 * count until the target is met. Setup fills the pairs that the other methods read, so nothing
 * counts before it has run. A completing report saves its flag at once, then hides the matching
 * stars and notifies listeners; SaveStars writes the total.
 */
#include "game/progress/MissionManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/progress/SaveData.h"

namespace tromble {

void MissionManager::Reflect(engine::TypeBuilder<MissionManager>& type) {
    ReflectSingleton(type);
    type.Field("m_missionStarPrefab", &MissionManager::m_missionStarPrefab);
}
TROMBLE_COMPONENT(MissionManager);

void MissionManager::Awake() {
    if (!RegisterSingleton()) return;
    Setup(GameManager::CurrentLevel);
}

void MissionManager::Setup(const LevelDefinition* level) {
    CurrentMissions.clear();
    m_level = level;
    if (!level) return;
    for (const MissionDefinition& entry : level->Missions) {
        // Points into the level's own Missions, so the level must outlive the pairs.
        MissionPair pair{.InitialMission = &entry,
                         .CurrentMission = MissionDefinition(entry.Type, entry.SubType, entry.Count)};
        // Zeroed only after construction, because the constructor derives ShowCount from the count
        // it receives. A Collect entry with count 5 keeps ShowCount true here while progress
        // starts at 0.
        pair.CurrentMission.Count = 0;
        pair.Completed = SaveData::IsMissionCompleted(*level, pair.CurrentMission);
        CurrentMissions.push_back(std::move(pair));
    }
}

void MissionManager::ReportProgress(const MissionDefinition& mDef, int addCount) {
    auto pair = std::find_if(CurrentMissions.begin(), CurrentMissions.end(), [&](const MissionPair& p) {
        return p.InitialMission->Type == mDef.Type && p.InitialMission->SubType == mDef.SubType;
    });
    if (pair == CurrentMissions.end() || pair->Completed) return;
    pair->CurrentMission.Count += addCount;
    // Progress may overshoot: with a target of 3, two reports of 2 give 2, still open, then 4,
    // completed.
    pair->Completed = pair->CurrentMission.Count >= pair->InitialMission->Count;
    // Setup builds pairs only past its null check, so m_level is set when a pair matches.
    if (pair->Completed) SaveData::SaveLevelMissionCompleted(*m_level, *pair->InitialMission);
    HideStarsOfCompletedMissions();
    OnMissionUpdated.Invoke(*pair, pair->InitialMission->Type != MissionType::FinishLevel);
}

void MissionManager::HideStarsOfCompletedMissions() {
    for (const MissionPair& pair : CurrentMissions) {
        if (!pair.Completed) continue;
        for (const engine::Ref<MissionStar>& star : m_missionStars) {
            if (star && star->BelongsTo(pair.CurrentMission.Type, pair.CurrentMission.SubType)) star->Hide();
        }
    }
}

bool MissionManager::IsValidForMissionStar(MissionType type, MissionSubType subType) const {
    for (const MissionPair& pair : CurrentMissions) {
        if (pair.CurrentMission.Type == type && pair.CurrentMission.SubType == subType) return !pair.Completed;
    }
    return false;
}

engine::GameObject* MissionManager::CreateMissionStar(MissionType type, MissionSubType subType) {
    if (!m_missionStarPrefab) {
        engine::Log::Error("MissionManager: no mission star template is set");
        return nullptr;
    }
    // Built at its authored pose, then moved: the star keeps the template's own rotation.
    engine::GameObject* object = engine::Instantiate(*m_missionStarPrefab.prefab);
    if (!object) return nullptr;
    object->transform().SetPosition(transform().position());
    MissionStar* star = object->GetComponent<MissionStar>();
    if (!star) {
        engine::Log::Error("MissionManager: the mission star template '" + m_missionStarPrefab.prefab->path +
                           "' has no MissionStar");
        // The object is still handed back, but it is not in m_missionStars and will not be hidden
        // on completion.
        return object;
    }
    star->SetMission(type, subType);
    m_missionStars.emplace_back(star);
    return object;
}

void MissionManager::SaveStars() {
    if (!m_level) return;
    const auto stars = std::count_if(CurrentMissions.begin(), CurrentMissions.end(), [this](const MissionPair& pair) {
        return pair.Completed || SaveData::IsMissionCompleted(*m_level, pair.CurrentMission);
    });
    // A weaker replay does not lower the saved result: with 2 stars saved, a count of 1 writes
    // nothing, while 2 or 3 is saved.
    if (stars >= SaveData::GetLevelSaveData(*m_level).StarsAchieved) {
        SaveData::SaveLevelData(*m_level, static_cast<int>(stars));
    }
}

}  // namespace tromble
