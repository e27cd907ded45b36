#pragma once
// A short notice over the top of the screen while progress cannot be saved (read-only or full
// disk, another program's file in the save's place): the player learns it from the game, not
// from a log. It follows engine::Store().Saving() every frame, so it goes away once a write works.
#include "engine/render/RenderTypes.h"

namespace engine {
class RenderDevice;
}

namespace tromble::app {

/// The notice's text.
inline constexpr const char* kSaveNoticeText = "进度暂时无法保存，本次游戏的进度只保留到退出";

/// Adds the notice to the overlay when the store is not saving; the screen is `screen` pixels.
void AddSaveNotice(engine::RenderDevice& device, engine::IVec2 screen);

}  // namespace tromble::app
