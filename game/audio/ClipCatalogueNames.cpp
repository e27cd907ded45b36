/*
 * Builds the catalogue's name table from the field list macro, keeping names and fields in the
 * same order.
 */
#include "game/audio/ClipCatalogueNames.h"

#include "game/audio/ClipCatalogueFields.h"

namespace tromble {

#define TROMBLE_CLIP_COUNT(field) +1
// Three fields would expand to 0 +1 +1 +1 = 3. Without this check, missing names would silently
// become empty entries.
static_assert(0 TROMBLE_CLIP_CATALOGUE(TROMBLE_CLIP_COUNT) == ClipCatalogueSize, "one name per catalogue field");
#undef TROMBLE_CLIP_COUNT

#define TROMBLE_CLIP_NAME(field) #field,
const std::array<std::string_view, ClipCatalogueSize> ClipCatalogueNames{TROMBLE_CLIP_CATALOGUE(TROMBLE_CLIP_NAME)};
#undef TROMBLE_CLIP_NAME

}  // namespace tromble
