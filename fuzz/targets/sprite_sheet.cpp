// Sprite sheets: any bytes as a sheet's JSON (the texture it names comes from the content folders).
#include "engine/render/SpriteSheet.h"
#include "fuzz/FuzzTarget.h"

TROMBLE_FUZZ_TARGET(sprite_sheet) {
    const nlohmann::json description = tromble::fuzz::ParseJsonQuietly(data, size);
    if (!description.is_discarded()) engine::SpriteSheet::FromJson(description, "fuzz.json");
}
