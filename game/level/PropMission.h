#pragma once
/// The mission side of level objects that count toward a mission (kicked props, breakables,
/// collectibles, findables, the goal): the floating star over a prop whose mission is still
/// open, and the report to the mission manager.
///
/// Rules:
/// - A star is made only while the mission (type, subtype) is open in the level; it is placed at
///   the prop's position raised by `offset` along the world vertical and attached (keeping its
///   world pose) to `parent` when one is given, else it stays free in the world.
/// - A starred report counts at most once per prop: the first call hides the star (if the prop
///   has one) and reports; every call marks the prop as counted. A prop without a star counts
///   nothing.
/// - Without a mission manager in the scene nothing is made or reported.
#include "engine/core/GameObject.h"
#include "game/progress/MissionSubType.h"
#include "game/progress/MissionType.h"

namespace tromble {

class PropMission {
public:
    /// The star over `prop`, or an empty handle when the mission is not open (or there is no
    /// mission manager).
    static engine::Ref<engine::GameObject> CreateStar(MissionType type, MissionSubType subType,
                                                      const engine::Transform& prop, engine::Transform* parent,
                                                      float offset);
    /// Reports `count` units of (type, subType) to the mission manager.
    static void Report(MissionType type, MissionSubType subType, int count = 1);
    /// The once-per-prop report of a starred prop: see the rules above. `activated` is the prop's
    /// "already counted" flag.
    static void ReportStarredOnce(MissionType type, MissionSubType subType, engine::Ref<engine::GameObject>& star,
                                  bool& activated);
};

}  // namespace tromble
