/*
 * Copies text byte by byte, turning control bytes into four-character escapes and marking a cut
 * with three dots.
 */
#include "engine/core/Printable.h"

#include <cstdio>

namespace engine {

std::string Printable(std::string_view text, std::size_t maxLength) {
    std::string out;
    const std::size_t shown = text.size() > maxLength ? maxLength : text.size();
    for (std::size_t i = 0; i < shown; ++i) {
        // Unsigned, so bytes from 0x80 up compare above 0x20 and pass through unchanged.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (shown < text.size()) out += "...";
    return out;
}

}  // namespace engine
