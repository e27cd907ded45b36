/*
 * Installs one hook that turns the world's UI draw items into overlay items in list order and then
 * gives the save notice its turn.
 */
#include "UIOverlay.h"

#include "SaveNotice.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderResources.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIDrawItem.h"

namespace tromble::app {

void InstallUIOverlay(engine::World& world) {
    engine::RenderSystem& render = world.GetSystem<engine::RenderSystem>();
    // The world and its render system are captured by reference, so both must outlive any call of
    // the hook.
    render.SetOverlayHook([&world, &render](engine::RenderDevice& device, engine::IVec2 screen) {
        engine::RenderResources* resources = render.Resources();
        for (const engine::UIDrawItem& item : engine::CollectUIDrawItems(world)) {
            engine::OverlayItem overlay = item.ToOverlay();
            // A sheet's sprite: its picture is uploaded once and kept for the device.
            if (item.picture && resources)
                std::get<engine::OverlayQuad>(overlay).texture = resources->Texture(item.picture);
            device.AddOverlay(std::move(overlay));
        }
        // Added after the UI items, so the notice follows them in the overlay.
        AddSaveNotice(device, screen);
    });
}

}  // namespace tromble::app
