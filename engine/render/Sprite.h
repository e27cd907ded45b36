#pragma once
/// A region of a texture drawn as an image (UI images, sprite renderers, downloaded icons).
#include "engine/render/RenderTypes.h"

namespace engine {

struct Sprite {
    TextureId texture = TextureId::None;
    IVec2 textureSize{0};  ///< the texture's size in pixels when the sprite was made
    RectF rect;            ///< region in texture pixels (top-left origin)
    Vec2 pivot{0.5f};      ///< fraction of `rect`, (0, 0) at its top-left corner
    float pixelsPerUnit = 100.0f;

    /// A sprite covering `rect` of a texture of `textureSize` pixels; an empty `rect` means
    /// the whole texture.
    static Sprite Make(TextureId texture, IVec2 textureSize, RectF rect = {}, Vec2 pivot = Vec2(0.5f)) {
        if (rect.Empty()) rect = {0.0f, 0.0f, float(textureSize.x), float(textureSize.y)};
        return {texture, textureSize, rect, pivot, 100.0f};
    }
    /// `rect` as fractions of the texture (top-left origin), as overlay quads take it.
    RectF UvRect() const {
        if (textureSize.x <= 0 || textureSize.y <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
        return {rect.x / textureSize.x, rect.y / textureSize.y, rect.width / textureSize.x,
                rect.height / textureSize.y};
    }
};

}  // namespace engine
