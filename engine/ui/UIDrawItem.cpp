/*
 * Flattens the UI into a list of draw items that no longer depends on the canvas walk.
 * CollectUIDrawItems walks the root canvases, and ItemBuilder appends an item for each graphic
 * that would show, in the order visited. Geometry stays in bottom-left coordinates until an item
 * is complete and is then flipped. ToOverlay later turns an item into the renderer's form.
 */
#include "engine/ui/UIDrawItem.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

/// A sheet sprite's region as fractions of its picture (top-left origin).
RectF SheetUv(const SheetSprite& sprite, const Bitmap& picture) {
    // A picture without pixels would mean dividing by zero, so the whole picture is named instead.
    if (picture.Width() <= 0 || picture.Height() <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float width = float(picture.Width()), height = float(picture.Height());
    // A sprite at x 64, 32 wide, in a picture 256 wide gives x 0.25 and width 0.125.
    return {sprite.rect.x / width, sprite.rect.y / height, sprite.rect.width / width, sprite.rect.height / height};
}

/// Bottom-left-origin pixels to the renderer's top-left origin.
RectF ToTopLeft(const RectF& rect, float screenHeight) {
    // The upper edge becomes the new y: on a screen 720 high, a rectangle from 100 to 150 starts
    // at 570.
    return {rect.x, screenHeight - rect.Bottom(), rect.width, rect.height};
}

// Appends to the caller's vector through a reference, so it must not outlive that vector.
struct ItemBuilder {
    std::vector<UIDrawItem>& items;
    float screenHeight;

    void Add(const UIElementState& state) {
        for (const auto& component : state.object->components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (!graphic || !graphic->enabled() || graphic->destroyRequested()) continue;
            UIDrawItem item;
            item.color = graphic->DrawColor();
            // Multiplied before the test below, so a graphic inside a fully faded group is dropped
            // too.
            item.color.a *= state.alpha;
            if (item.color.a <= 0.0f) continue;
            RectF screen = state.placement.ScreenRect();
            if (state.clipped) {
                // Needed because an empty clip in a UIDrawItem means no clipping: passing this one
                // on would draw the element whole.
                if (state.clip.Empty()) continue;
                item.clip = ToTopLeft(state.clip, screenHeight);
            }
            if (const auto* image = dynamic_cast<const Image*>(graphic)) {
                FillImage(*image, screen, item);
            } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
                if (text->text.empty()) continue;
                // The absolute value keeps the text size positive when the element is mirrored
                // vertically.
                FillText(*text, std::abs(state.placement.scale.y), item);
            } else {
                continue;
            }
            // Flipped last, since FillImage may have changed the rectangle through ApplyFill.
            item.rect = ToTopLeft(screen, screenHeight);
            items.push_back(std::move(item));
        }
    }

    // Picks one source in order: the sprite's own texture, then a cut found in the sheet, then the
    // bare name, also used when the sheet lacks that name. The fill then adjusts the rectangle and
    // uv together.
    static void FillImage(const Image& image, RectF& screen, UIDrawItem& item) {
        item.kind = UIDrawItem::Kind::Image;
        if (image.sprite) {
            item.texture = image.sprite->texture;
            item.uv = image.sprite->UvRect();
        } else if (const SheetSprite* cut = image.sheet ? image.sheet->Find(image.spriteName) : nullptr) {
            item.picture = image.sheet->Texture();
            item.uv = SheetUv(*cut, *item.picture);
        } else {
            item.spriteName = image.spriteName;
        }
        image.ApplyFill(screen, item.uv);
    }

    static void FillText(const Text& text, float pixelsPerUnit, UIDrawItem& item) {
        item.kind = UIDrawItem::Kind::Text;
        item.text = text.text;
        item.font = text.ResolvedFont();
        item.style = text.StyleAt(pixelsPerUnit);
    }
};

}  // namespace

OverlayItem UIDrawItem::ToOverlay() const {
    if (kind == Kind::Text) return OverlayText{font, font ? text : std::string(), rect, style, color, clip};
    // Only the texture id goes into the quad; a picture or sprite name is not carried over, so a
    // caller drawing those has to supply the texture itself.
    OverlayQuad quad;
    quad.rect = rect;
    quad.color = color;
    quad.texture = texture;
    quad.uv = uv;
    quad.clip = clip;
    return quad;
}

std::vector<UIDrawItem> CollectUIDrawItems(World& world) {
    std::vector<UIDrawItem> items;
    const EventSystem* events = world.FindSystem<EventSystem>();
    if (!events) return items;
    ItemBuilder builder{items, float(Input::ScreenHeight())};
    WalkCanvases(events->RootCanvases(), [&builder](const UIElementState& state) { builder.Add(state); });
    return items;
}

}  // namespace engine
