#pragma once
/// Outside text made safe to echo in a message: control bytes (and DEL) shown as \xNN, and text
/// longer than `maxLength` bytes cut with "...". A terminal or log never receives raw escape
/// sequences from a file or an argument.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

std::string Printable(std::string_view text, std::size_t maxLength = 80);

}  // namespace engine
