#pragma once
/// The star marker floating over an object that counts for a mission; the mission manager makes
/// it and hides every marker of a mission once that mission is completed. Whenever the game
/// camera (the camera manager's, else the main camera) sees it, it faces that camera.
#include "engine/content/TypeRegistry.h"
#include "game/progress/MissionSubType.h"
#include "game/progress/MissionType.h"

namespace tromble {

class MissionStar : public engine::Component {
public:
    /// The mission the marker belongs to.
    tromble::MissionType MissionType = tromble::MissionType::FinishLevel;
    tromble::MissionSubType MissionSubType = tromble::MissionSubType::None;

    /// Sets the mission the marker belongs to.
    void SetMission(tromble::MissionType type, tromble::MissionSubType subType);
    /// Whether the marker belongs to the mission of that type and subtype.
    bool BelongsTo(tromble::MissionType type, tromble::MissionSubType subType) const;
    /// Deactivates the marker's object.
    void Hide();
    /// After the frame's updates a marker in the game camera's view turns to face the camera.
    void LateUpdate() override;

    static void Reflect(engine::TypeBuilder<MissionStar>& type);
};

}  // namespace tromble
