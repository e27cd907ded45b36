#pragma once
/// Named sub-images of one texture ("Mission_Icons_01": one icon per mission kind), loadable as
/// an asset from a JSON description:
///
///     {"texture": "sprites/Mission_Icons_01", "pivot": [0.5, 0.5],
///      "sprites": [{"name": "Mission_Icon_Key_01", "rect": [0, 0, 128, 128]},
///                  {"name": "Mission_Icon_Finish_01", "rect": [128, 0, 128, 128], "pivot": [0, 1]}]}
///
/// `texture` is an image asset path; rects are [x, y, width, height] in texture pixels with a
/// top-left origin; `pivot` (sheet-wide, or per sprite) is a fraction of the rect, (0, 0) at
/// its top-left corner. Bad entries log an error naming the file and the entry and are left out;
/// the rest of the sheet loads.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

namespace engine {

/// One named image of a sheet.
struct SheetSprite {
    std::string name;
    RectF rect;        ///< region of the texture in pixels (top-left origin)
    Vec2 pivot{0.5f};  ///< fraction of `rect`, (0, 0) at its top-left corner
};

class SpriteSheet {
public:
    /// Builds a sheet from its description; `file` names it in error lines. Null (logged) when
    /// the description is not an object, names no texture, or its texture cannot be loaded.
    static std::shared_ptr<SpriteSheet> FromJson(const Json& description, const std::string& file);

    /// Image asset path of the texture.
    const std::string& TexturePath() const { return m_texturePath; }
    /// The decoded texture the sprites cut from (never null in a loaded sheet).
    const std::shared_ptr<Bitmap>& Texture() const { return m_texture; }
    /// Every sprite in file order.
    const std::vector<SheetSprite>& Sprites() const { return m_sprites; }
    /// The sprite named `name`, or null.
    const SheetSprite* Find(std::string_view name) const;
    /// The sprite as the renderer draws it, once the texture has been uploaded as `texture`.
    Sprite MakeSprite(const SheetSprite& sprite, TextureId texture) const;

private:
    std::string m_texturePath;
    std::shared_ptr<Bitmap> m_texture;
    std::vector<SheetSprite> m_sprites;
};

/// Registers the ".json" loader for SpriteSheet with Assets. Runs by itself in any program that
/// includes this header; calling it again changes nothing.
bool RegisterSpriteSheetAsset();
inline const bool g_spriteSheetAssetRegistered = RegisterSpriteSheetAsset();

}  // namespace engine

TROMBLE_ASSET_TYPE(engine::SpriteSheet);
