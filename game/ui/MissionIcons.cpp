/*
 * Finds mission icons by name, asking Resources for the sheet on each call.
 */
#include "game/ui/MissionIcons.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"

namespace tromble {

std::shared_ptr<const engine::SpriteSheet> MissionIcons::Sheet() {
    return engine::Resources::Load<engine::SpriteSheet>(kSheetName);
}

const engine::SheetSprite* MissionIcons::GetSprite(const std::string& name) {
    const std::shared_ptr<const engine::SpriteSheet> sheet = Sheet();
    // A missing sheet and an unknown name both end in null and the same error.
    const engine::SheetSprite* sprite = sheet ? sheet->Find(name) : nullptr;
    if (!sprite) engine::Log::Error("Couldn't find Sprite: " + name);
    return sprite;
}

}  // namespace tromble
