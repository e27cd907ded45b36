#pragma once
/// Places the glyphs of a UTF-8 text in a rectangle: size, alignment, line breaks on "\n" and
/// optional word wrap. Pure CPU work on a `Font`, shared by the devices, the UI's layout and
/// its measuring.
#include <limits>
#include <string_view>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace engine {

class Font;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    int size = 14;  ///< em size in pixels
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    /// Breaks lines that would be wider than the rectangle: after spaces, around CJK
    /// characters, and inside a word only when the word alone is too wide.
    bool wrap = false;
    float lineSpacing = 1.0f;  ///< multiplies the font's line height
};

/// One visible glyph: `box` is its bitmap's rectangle in layout pixels (+Y down).
struct PlacedGlyph {
    int glyph = 0;
    char32_t codepoint = 0;
    RectF box;
};

struct TextLine {
    std::size_t firstGlyph = 0;  ///< index into `TextLayoutResult::glyphs`
    std::size_t glyphCount = 0;
    float x = 0.0f;         ///< left end of the line's pen run
    float baseline = 0.0f;  ///< y of the baseline
    float width = 0.0f;     ///< advance width without trailing spaces
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    Vec2 size{0.0f};  ///< widest line, and the height of all lines
};

/// Lays `text` out in `rect` (pixels, top-left origin). Text may overflow the rectangle;
/// nothing is clipped here. Code points the font lacks draw its replacement glyph.
TextLayoutResult LayoutText(const Font& font, std::string_view text, const TextStyle& style, const RectF& rect);

/// Width of the widest line and height of all lines of `text` at `size` pixels, wrapped at
/// `maxWidth` when it is finite.
Vec2 MeasureText(const Font& font, std::string_view text, int size,
                 float maxWidth = std::numeric_limits<float>::infinity());

}  // namespace engine
