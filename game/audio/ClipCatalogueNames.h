#pragma once
/// Field names of the shared clip catalogue (`MyAudioManager`), in declaration order. Each
/// field's clip is the generated sound "sounds/<name without the Audio_ prefix>".
#include <array>
#include <cstddef>
#include <string_view>

namespace tromble {

inline constexpr std::size_t ClipCatalogueSize = 112;

extern const std::array<std::string_view, ClipCatalogueSize> ClipCatalogueNames;

}  // namespace tromble
