#pragma once
/// Counts the current level's missions while it is played. Level objects, enemies and scripted
/// events report progress by mission type and subtype; the manager counts it, saves a completion
/// the moment it happens, hides the star markers of completed missions and announces every
/// counted step. At the level's end it saves the level's best star count.
///
/// Rules:
/// - The pairs are built when the manager is created, from `GameManager::CurrentLevel` and the
///   saved completion flags; a mission completed in an earlier play starts completed and counts
///   no further. No level, or a level without missions, gives no pairs.
/// - A report counts toward the first pair whose table entry has the report's type and subtype;
///   a completed pair ignores reports (no announcement).
/// - A pair completes when its count reaches the table's count (a table count of 0 completes on
///   the first report) and never reopens.
#include <vector>

#include "engine/content/Prefab.h"
#include "engine/core/Event.h"
#include "game/core/SingletonBehaviour.h"
#include "game/progress/LevelDefinition.h"
#include "game/progress/MissionDefinition.h"
#include "game/progress/MissionStar.h"

namespace tromble {

class MissionManager : public SingletonBehaviour<MissionManager> {
public:
    /// One mission of the level and its progress.
    struct MissionPair {
        /// The level table's entry (its `Count` is the target); the interface finds a mission's
        /// row by this pointer.
        const MissionDefinition* InitialMission = nullptr;
        /// A private copy whose `Count` holds the progress so far.
        MissionDefinition CurrentMission;
        bool Completed = false;
    };

    /// Announced on every counted progress step with the pair and whether the missions panel
    /// should close after showing it (every type but `FinishLevel`).
    inline static engine::Event<MissionManager, const MissionPair&, bool> OnMissionUpdated;

    /// The star marker; its root carries a `MissionStar`.
    engine::ComponentTemplate<MissionStar> m_missionStarPrefab;
    /// Every star made in this level (destroyed ones read as null).
    std::vector<engine::Ref<MissionStar>> m_missionStars;
    /// The current level's missions, in table order.
    std::vector<MissionPair> CurrentMissions;

    /// Registers, then builds the pairs for `GameManager::CurrentLevel`.
    void Awake() override;
    bool WantsUpdates() const override { return false; }

    /// Rebuilds the pairs for `level` (none gives no pairs), reading the saved completion flags.
    void Setup(const LevelDefinition* level);
    /// Counts `addCount` toward the first pair whose table entry has `mDef`'s type and subtype
    /// (other fields of `mDef` are ignored); nothing happens when no pair matches.
    void ReportProgress(const MissionDefinition& mDef, int addCount);
    /// Whether the first pair of that type and subtype is still open; false when there is none.
    bool IsValidForMissionStar(MissionType type, MissionSubType subType) const;
    /// Makes a star marker at the manager's position with the template's own rotation, sets its
    /// mission and remembers it; the caller places it. Null (logged) without a usable template.
    engine::GameObject* CreateMissionStar(MissionType type, MissionSubType subType);
    /// Saves the level's star count when it is at least the saved one. Counts the completed pairs
    /// and the open pairs whose saved flag is set (a pair sharing its type with a completed one).
    void SaveStars();

    static void Reflect(engine::TypeBuilder<MissionManager>& type);

private:
    void HideStarsOfCompletedMissions();

    const LevelDefinition* m_level = nullptr;
};

}  // namespace tromble
