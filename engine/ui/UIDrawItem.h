#pragma once
/// The UI as plain drawing data: what the renderer needs to draw the canvases, bottom first.
/// Rectangles here are screen pixels with the origin at the top left and +Y down, as the
/// renderer's overlay takes them.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

class Bitmap;
class Font;
class World;

struct UIDrawItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    RectF rect;
    /// Draw only inside it; empty: no clipping.
    RectF clip;
    /// Graphic colour times its tint times the CanvasGroup alphas.
    Color color = Colors::White;

    // Images: a texture region (a code-made sprite), else a region of a loaded picture (a sheet's
    // sprite) for the renderer to upload, else the content name of a sprite; none of them means
    // a plain rectangle. `uv` is already cropped by the fill.
    TextureId texture = TextureId::None;
    std::shared_ptr<Bitmap> picture;
    RectF uv{0.0f, 0.0f, 1.0f, 1.0f};
    std::string spriteName;

    // Texts: the string, the font (alive as long as the Text or the default font) and the style
    // with the size in screen pixels.
    std::string text;
    const Font* font = nullptr;
    TextStyle style;

    /// The renderer's overlay item for this one (texts without a font give an empty text).
    OverlayItem ToOverlay() const;
};

/// Every visible image and text of the root canvases of `world`, in draw order. Disabled
/// graphics, empty texts, fully transparent colours and items clipped away are left out.
std::vector<UIDrawItem> CollectUIDrawItems(World& world);

}  // namespace engine
