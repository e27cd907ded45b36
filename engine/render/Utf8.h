#pragma once
/// UTF-8 decoding for text drawing.
#include <string>
#include <string_view>

namespace engine {

/// The replacement character drawn for bytes that are not valid UTF-8.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Decodes UTF-8 into code points. Each malformed sequence (stray continuation byte, truncated
/// or overlong sequence, surrogate, value above U+10FFFF) becomes one U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
