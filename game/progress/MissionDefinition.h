#pragma once
/// One mission of a story level and how the interface presents it.
#include <string>

#include "game/progress/MissionSubType.h"
#include "game/progress/MissionType.h"

namespace tromble {

/// A plain record. The level table's entries are shared and never changed; the mission counter
/// makes private copies and uses `Count` of its copy for the progress so far.
struct MissionDefinition {
    /// Stores the four values, then derives the presentation (`Text`, `ShowIcon`, `ShowCount`,
    /// `SpriteName` and possibly a new `IconScaleFactor`) from type and subtype. A type or subtype
    /// without presentation rules logs an error and keeps the defaults for that part.
    MissionDefinition(MissionType type, MissionSubType subType, int count, float iconScale = 1.0f);

    MissionType Type = MissionType::FinishLevel;
    MissionSubType SubType = MissionSubType::None;  ///< `None` for `FinishLevel`
    /// Table entry: reports needed (0 means a single report completes it). Counter's copy: the
    /// progress counted so far.
    int Count = 0;
    float IconScaleFactor = 1.0f;  ///< scale of the icon in the interface
    bool ShowIcon = false;
    bool ShowCount = false;  ///< whether the interface shows the target count
    std::string Text;        ///< label of the mission
    /// Name of the icon's image in the sprite sheet "Mission_Icons_01"; empty when the mission has
    /// no icon. The interface resolves the image from the sheet by this name.
    std::string SpriteName;

private:
    void ApplyTypePresentation();
    void ApplySubTypePresentation();
};

}  // namespace tromble
