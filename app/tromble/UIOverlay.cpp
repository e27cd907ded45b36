#include "UIOverlay.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIDrawItem.h"

namespace tromble::app {

void InstallUIOverlay(engine::World& world) {
    world.GetSystem<engine::RenderSystem>().SetOverlayHook([&world](engine::RenderDevice& device, engine::IVec2) {
        for (const engine::UIDrawItem& item : engine::CollectUIDrawItems(world)) device.AddOverlay(item.ToOverlay());
    });
}

}  // namespace tromble::app
