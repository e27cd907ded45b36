/*
 * Counts the glyphs a frame's world and overlay text would produce by running the text layout
 * without drawing. Text that has no font adds nothing to either count.
 */
#include "engine/render/NullRenderDevice.h"

#include "engine/render/Font.h"

namespace engine {

void NullRenderDevice::Render(const FrameData& frame, FrameStats& stats) {
    for (const CameraPass& pass : frame.passes) {
        for (const WorldText& text : pass.texts) {
            if (!text.font) continue;
            TextStyle style;
            style.horizontal = text.horizontal;
            style.vertical = text.vertical;
            // World text passes an empty rect, so only its two alignments reach the layout.
            stats.worldGlyphs += int(LayoutText(*text.font, text.text, style, {}).glyphs.size());
        }
    }
    for (const OverlayItem& item : frame.overlay) {
        // Other kinds of overlay item give null here and are passed over.
        const auto* text = std::get_if<OverlayText>(&item);
        if (text && text->font) {
            stats.overlayGlyphs += int(LayoutText(*text->font, text->text, text->style, text->rect).glyphs.size());
        }
    }
}

Bitmap NullRenderDevice::ReadBack(const RectI& rect) {
    return Bitmap(rect.width, rect.height, Color(Vec3(LastFrame().clearColor), 1.0f));
}

}  // namespace engine
