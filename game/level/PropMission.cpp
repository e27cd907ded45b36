/*
 * CreateStar hands the prop a handle that doubles as its permission to count: ReportStarredOnce
 * reports only if that handle still holds an object. The prop owns both the handle and the flag;
 * no state is kept here.
 */
#include "game/level/PropMission.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/progress/MissionManager.h"

namespace tromble {

engine::Ref<engine::GameObject> PropMission::CreateStar(MissionType type, MissionSubType subType,
                                                        const engine::Transform& prop, engine::Transform* parent,
                                                        float offset) {
    MissionManager* manager = MissionManager::Instance();
    if (!manager || !manager->IsValidForMissionStar(type, subType)) return {};
    engine::GameObject* star = manager->CreateMissionStar(type, subType);
    if (!star) return {};
    // The height is applied in world space before parenting, so the parent's scale or tilt does
    // not alter it.
    star->transform().SetPosition(prop.position() + engine::Vectors::Up * offset);
    if (parent) star->transform().SetParent(parent, true);
    return engine::Ref<engine::GameObject>(star);
}

void PropMission::Report(MissionType type, MissionSubType subType, int count) {
    MissionManager* manager = MissionManager::Instance();
    if (!manager) {
        engine::Log::Debug("Mission progress " + ToString(type) + " not counted: no mission manager in the scene");
        return;
    }
    manager->ReportProgress(MissionDefinition(type, subType, count), count);
}

void PropMission::ReportStarredOnce(MissionType type, MissionSubType subType, engine::Ref<engine::GameObject>& star,
                                    bool& activated) {
    if (activated) return;
    if (engine::GameObject* marker = star.Get()) {
        marker->SetActive(false);
        Report(type, subType);
    }
    // Set outside the star check, so a prop that was first hit without a star stays uncounted even
    // if it is given one later.
    activated = true;
}

}  // namespace tromble
