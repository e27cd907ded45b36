/*
 * Draws a translucent red band near the top of the screen with the notice centred in it, sized
 * from the given screen and keeping no state between calls.
 */
#include "SaveNotice.h"

#include "engine/render/Font.h"
#include "engine/render/RenderDevice.h"
#include "engine/store/KeyValueStore.h"

namespace tromble::app {

void AddSaveNotice(engine::RenderDevice& device, engine::IVec2 screen) {
    if (engine::Store().Saving()) return;
    const float width = static_cast<float>(screen.x);
    // On a screen 1280 pixels high the band is 57.6 high and starts at 76.8; half its height,
    // 28.8, truncates to text size 28.
    const float height = static_cast<float>(screen.y) * 0.045f;
    const engine::RectF band{0.0f, static_cast<float>(screen.y) * 0.06f, width, height};
    device.AddOverlay(engine::OverlayQuad{.rect = band, .color = engine::Color(0.55f, 0.08f, 0.06f, 0.88f)});
    engine::OverlayText text;
    text.font = engine::Font::Default().get();
    text.text = kSaveNoticeText;
    text.rect = band;
    text.style.size = static_cast<int>(height * 0.5f);
    text.style.horizontal = engine::HorizontalAlign::Center;
    text.style.vertical = engine::VerticalAlign::Middle;
    text.style.wrap = true;
    text.color = engine::Colors::White;
    // Without a default font the band still shows, only wordless.
    if (text.font) device.AddOverlay(std::move(text));
}

}  // namespace tromble::app
