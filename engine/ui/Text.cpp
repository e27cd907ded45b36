/*
 * Turns the authored settings of a text into what the text layout takes: a font, a style sized in
 * screen pixels, and a measured size in canvas units.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"

namespace engine {

void Text::Reflect(TypeBuilder<Text>& type) {
    type.Field("text", &Text::text)
        .Field("color", &Text::color)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("raycastTarget", &Text::raycastTarget);
}
TROMBLE_COMPONENT(Text);

const Font* Text::ResolvedFont() const { return font ? font.get() : Font::Default().get(); }

TextStyle Text::StyleAt(float pixelsPerUnit) const {
    static constexpr HorizontalAlign kHorizontal[] = {HorizontalAlign::Left, HorizontalAlign::Center,
                                                      HorizontalAlign::Right};
    static constexpr VerticalAlign kVertical[] = {VerticalAlign::Top, VerticalAlign::Middle, VerticalAlign::Bottom};
    // The anchor counts row by row, three to a row: 5 gives column 2 (right) and row 1 (middle).
    // The clamp keeps the table indices in range.
    const int anchor = std::clamp(static_cast<int>(alignment), 0, 8);
    TextStyle style;
    // 32 at a scale of 1.5 gives 48; a tiny scale still gives 1.
    style.size = std::max(1, static_cast<int>(std::lround(float(fontSize) * pixelsPerUnit)));
    style.horizontal = kHorizontal[anchor % 3];
    style.vertical = kVertical[anchor / 3];
    style.wrap = wrap;
    return style;
}

Vec2 Text::PreferredSize(float maxWidth) const {
    const Font* drawn = ResolvedFont();
    if (!drawn) return Vec2(0.0f);
    // Measured at the unscaled font size, which keeps the result in canvas units.
    return MeasureText(*drawn, text, std::max(1, fontSize), maxWidth);
}

}  // namespace engine
