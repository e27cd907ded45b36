/*
 * Decodes UTF-8 in one forward pass: the lead byte sets the length, continuation bytes add six
 * bits each, and a final check accepts the value or substitutes U+FFFD. For example, E4 B8 AD goes
 * 0x4, 0x138, 0x4E2D.
 */
#include "engine/render/Utf8.h"

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t value = 0;
        if (lead < 0x80) {
            length = 1;
            value = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            value = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            value = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            value = lead & 0x07;
        }
        // Counts the lead and its good continuation bytes only, so the byte that broke a sequence
        // is read again as a lead: E4 41 gives U+FFFD, then "A".
        int consumed = 1;
        bool valid = length > 0;
        for (int k = 1; valid && k < length; ++k) {
            if (i + k >= text.size()) {
                valid = false;
                break;
            }
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            if (valid) {
                value = (value << 6) | (next & 0x3F);
                consumed = k + 1;
            }
        }
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // Rejects overlong forms by length: C0 80 decodes to 0, below 0x80.
        valid = valid && value >= kSmallest[length] && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
        out.push_back(valid ? value : kReplacementCharacter);
        i += valid ? length : consumed;
    }
    return out;
}

}  // namespace engine
