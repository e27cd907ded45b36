#pragma once
/// A UI image: a coloured rectangle of a canvas, optionally showing a sprite, optionally filled
/// only in part (a bar that grows from one edge).
#include <memory>
#include <string>

#include "engine/content/EnumTraits.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
/// Filled images crop along one axis: Horizontal from the left edge (origin 0) or the right
/// edge (origin 1), Vertical from the bottom (origin 0) or the top (origin 1).
enum class FillMethod { Horizontal, Vertical };

class Image : public Graphic {
public:
    /// Content name of the sprite ("sprites/Star"); the renderer resolves it. Used when `sprite`
    /// is not set.
    std::string spriteName;
    /// A sprite made by code (a downloaded icon, the level's picture); wins over the others.
    std::shared_ptr<const Sprite> sprite;
    /// A sprite sheet set by code: `spriteName` then names a sprite of it (a mission icon).
    std::shared_ptr<const SpriteSheet> sheet;
    /// Content key "imageType" ("type" names the component).
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Fraction shown when Filled, clamped to 0..1 when drawn.
    float fillAmount = 1.0f;
    int fillOrigin = 0;

    static void Reflect(TypeBuilder<Image>& type);

    /// Crops a screen rectangle (bottom-left origin) and its texture rectangle (top-left origin
    /// fractions) by the fill settings. Simple images come back unchanged.
    void ApplyFill(RectF& screenRect, RectF& uv) const;
};

}  // namespace engine

TROMBLE_ENUM(engine::ImageType, Simple, Filled);
TROMBLE_ENUM(engine::FillMethod, Horizontal, Vertical);
