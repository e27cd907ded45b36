#pragma once
/// The mission icons: the images of the sprite sheet "Mission_Icons_01" by name, as missions
/// name them (MissionDefinition::SpriteName).
#include <memory>
#include <string>

#include "engine/render/SpriteSheet.h"

namespace tromble {

class MissionIcons {
public:
    /// Resource name of the sheet.
    static constexpr const char* kSheetName = "Mission_Icons_01";

    /// The sheet, loaded on first use and cached by the asset cache; null (logged) when it
    /// cannot be loaded.
    static std::shared_ptr<const engine::SpriteSheet> Sheet();
    /// The icon named `name`, or null with the error "Couldn't find Sprite: " + name when the
    /// sheet lacks it (or cannot be loaded). The pointer stays valid while the sheet is cached;
    /// keep Sheet() alongside it to hold the texture.
    static const engine::SheetSprite* GetSprite(const std::string& name);
};

}  // namespace tromble
