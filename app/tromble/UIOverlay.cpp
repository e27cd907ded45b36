#include "UIOverlay.h"

#include "SaveNotice.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIDrawItem.h"

namespace tromble::app {

void InstallUIOverlay(engine::World& world) {
    world.GetSystem<engine::RenderSystem>().SetOverlayHook(
        [&world](engine::RenderDevice& device, engine::IVec2 screen) {
            for (const engine::UIDrawItem& item : engine::CollectUIDrawItems(world))
                device.AddOverlay(item.ToOverlay());
            AddSaveNotice(device, screen);
        });
}

}  // namespace tromble::app
