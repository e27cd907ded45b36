/*
 * Turns a JSON description into a sheet of named texture regions. The registered loader reads the
 * text, parses it and hands it to FromJson, which loads the texture before any sprite because the
 * rects are checked against its size. Trouble up to that point gives null, while a bad sprite
 * entry is reported and skipped. Find serves lookups on the finished sheet and also lets FromJson
 * refuse repeated names; MakeSprite joins an entry to an uploaded texture.
 */
#include "engine/render/SpriteSheet.h"

#include <algorithm>

#include "engine/content/ReadContext.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/render/RenderContent.h"

namespace engine {
namespace {

// Reports every key of `object` that is not in `known`, as the content loader does for fields.
void ReportUnknownKeys(const Json& object, std::initializer_list<std::string_view> known, ReadContext& context) {
    // Reporting stops nothing: both callers go on reading the keys they know.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (std::find(known.begin(), known.end(), it.key()) == known.end())
            context.Error("unknown key '" + it.key() + "'");
}

// The right and bottom edges may touch the texture's size: [128, 0, 128, 128] ends at x = 256 and
// fits a texture 256 pixels wide. A NaN coordinate fails its comparison and so counts as outside.
bool InsideTexture(const RectF& rect, const Bitmap& texture) {
    return rect.x >= 0.0f && rect.y >= 0.0f && rect.Right() <= float(texture.Width()) &&
           rect.Bottom() <= float(texture.Height());
}

}  // namespace

std::shared_ptr<SpriteSheet> SpriteSheet::FromJson(const Json& description, const std::string& file) {
    ReadContext context;
    context.file = file;
    if (!description.is_object()) {
        context.Error("a sprite sheet is an object, got " + codec::Describe(description));
        return nullptr;
    }
    ReportUnknownKeys(description, {"texture", "pivot", "sprites"}, context);

    auto sheet = std::make_shared<SpriteSheet>();
    context.fieldName = "texture";
    if (!description.contains("texture")) {
        context.Error("the sheet names no texture");
        return nullptr;
    }
    if (!FieldCodec<std::string>::Read(description["texture"], sheet->m_texturePath, context)) return nullptr;
    sheet->m_texture = Assets::TryLoad<Bitmap>(sheet->m_texturePath);
    if (!sheet->m_texture) {
        context.Error("texture '" + sheet->m_texturePath + "' could not be loaded");
        return nullptr;
    }

    Vec2 sheetPivot{0.5f};
    context.fieldName = "pivot";
    if (description.contains("pivot")) FieldCodec<Vec2>::Read(description["pivot"], sheetPivot, context);

    // Without a "sprites" key this is an empty array, kept alive by the reference, and the result
    // is a valid sheet with no sprites.
    const Json& sprites = description.contains("sprites") ? description["sprites"] : Json::array();
    context.fieldName = "sprites";
    if (!sprites.is_array()) {
        context.Error("expected an array of sprites, got " + codec::Describe(sprites));
        return sheet;
    }
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        const Json& entry = sprites[index];
        context.fieldName = "sprites[" + std::to_string(index) + "]";
        if (!entry.is_object()) {
            context.Error("expected a sprite object, got " + codec::Describe(entry));
            continue;
        }
        ReportUnknownKeys(entry, {"name", "rect", "pivot"}, context);
        SheetSprite sprite;
        sprite.pivot = sheetPivot;
        // Taken after the unknown-key report, so a stray key alone does not drop the sprite. A
        // rect or pivot that fails to read does, and both are tried before the count is compared,
        // so one load reports both.
        const int errorsBefore = context.errors;
        if (!entry.contains("name") || !entry["name"].is_string() || entry["name"].get<std::string>().empty()) {
            context.Error("a sprite needs a non-empty name");
            continue;
        }
        sprite.name = entry["name"].get<std::string>();
        if (!entry.contains("rect")) context.Error("sprite '" + sprite.name + "' has no rect");
        else FieldCodec<RectF>::Read(entry["rect"], sprite.rect, context);
        if (entry.contains("pivot")) FieldCodec<Vec2>::Read(entry["pivot"], sprite.pivot, context);
        if (context.errors != errorsBefore) continue;
        // Reached only with a rect that was read without error, so an unreadable one is not
        // reported a second time here.
        if (sprite.rect.Empty() || !InsideTexture(sprite.rect, *sheet->m_texture)) {
            context.Error("sprite '" + sprite.name + "' has a rect that is empty or outside the " +
                          std::to_string(sheet->m_texture->Width()) + "x" + std::to_string(sheet->m_texture->Height()) +
                          " texture");
            continue;
        }
        // Looks only among sprites already kept: an earlier entry that was dropped does not
        // reserve its name.
        if (sheet->Find(sprite.name)) {
            context.Error("sprite '" + sprite.name + "' is named twice; the first one is kept");
            continue;
        }
        sheet->m_sprites.push_back(std::move(sprite));
    }
    return sheet;
}

// The pointer leads into m_sprites, so it is valid only while the sheet lives and that vector is
// unchanged.
const SheetSprite* SpriteSheet::Find(std::string_view name) const {
    for (const SheetSprite& sprite : m_sprites)
        if (sprite.name == name) return &sprite;
    return nullptr;
}

// Needs a sheet with a loaded texture, since the size is read through m_texture without a check.
Sprite SpriteSheet::MakeSprite(const SheetSprite& sprite, TextureId texture) const {
    return Sprite::Make(texture, {m_texture->Width(), m_texture->Height()}, sprite.rect, sprite.pivot);
}

bool RegisterSpriteSheetAsset() {
    static const bool registered = [] {
        Assets::RegisterLoader<SpriteSheet>({".json"}, [](const std::string& file, const std::string& assetPath) {
            const std::optional<std::string> text = Assets::ReadText(file);
            if (!text) return std::shared_ptr<SpriteSheet>();
            const Json description = SceneLoader::Parse(*text, assetPath);  // logs a syntax error
            // A discarded value means the parse failed; returning null here keeps FromJson from
            // adding a second error about its type.
            return description.is_discarded() ? nullptr : SpriteSheet::FromJson(description, assetPath);
        });
        return true;
    }();
    return registered;
}

}  // namespace engine
