/*
 * Lays text out in two passes: LineBreaker first cuts the decoded code points into runs and
 * measures them, then LayoutText walks each run with a pen and emits glyph boxes. The block's
 * height must be known before the first baseline can be placed, which is why breaking comes first.
 * Both passes take advances from LineBreaker::Advance, so measured widths and pen movement agree.
 * MeasureText runs the same layout and keeps only its size.
 */
#include "engine/render/TextLayout.h"

#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {

// Ideographs, kana, CJK punctuation and full-width forms: a line may break on either side.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// The range may include trailing spaces, but `width` leaves them out, so they do not shift centred
// or right-aligned lines.
struct Run {
    std::size_t begin, end;  // code point range of one line
    float width;
};

// Splits code points into lines: every "\n" ends one; with a finite `maxWidth`, lines are also
// broken greedily at the last break opportunity before they overflow.
class LineBreaker {
public:
    // Keeps references to the font and the text, so both must outlive the breaker.
    LineBreaker(const Font& font, const std::u32string& text, int size, float maxWidth)
        : m_font(font), m_text(text), m_size(size), m_maxWidth(maxWidth) {}

    std::vector<Run> Lines() {
        std::vector<Run> lines;
        std::size_t start = 0;
        // Runs one step past the last character so that the final paragraph is closed too. Empty
        // text therefore gives one empty line, and "a\n" gives two lines.
        for (std::size_t i = 0; i <= m_text.size(); ++i) {
            if (i == m_text.size() || m_text[i] == U'\n') {
                BreakParagraph(start, i, lines);
                start = i + 1;
            }
        }
        return lines;
    }

    float Advance(std::size_t i) const {
        const char32_t c = m_text[i];
        if (c < 0x20 && c != U'\t') return 0.0f;  // other control characters take no room
        // A tab is as wide as four spaces wherever it stands; there are no tab stops.
        const float advance = m_font.Advance(m_font.GlyphFor(c == U'\t' ? U' ' : c), m_size);
        return c == U'\t' ? advance * 4.0f : advance;
    }

private:
    // Example with advances of 10 and a maximum of 40: in "ab cd" the space sets breakAt = 3 and
    // widthAtBreak = 20. At "d", 40 + 10 exceeds 40, so the line [0, 3) is stored with width 20.
    // The next line starts at "c" with width 10 and ends at 20.
    void BreakParagraph(std::size_t begin, std::size_t end, std::vector<Run>& lines) const {
        std::size_t lineStart = begin;
        float width = 0.0f;       // advance of [lineStart, i)
        float trimmed = 0.0f;     // the same up to its last non-space
        std::size_t breakAt = 0;  // a break before this index is allowed (0: none yet)
        float widthAtBreak = 0.0f;
        for (std::size_t i = begin; i < end; ++i) {
            const float advance = Advance(i);
            const bool space = IsSpace(m_text[i]), cjk = IsCjk(m_text[i]);
            // Spaces never start a new line, so they may hang past the edge. Requiring i >
            // lineStart leaves at least one character on each line, even when a single glyph is
            // wider than the maximum.
            if (!space && i > lineStart && width + advance > m_maxWidth) {
                const bool atOpportunity = breakAt > lineStart;
                // With no opportunity on this line the word itself is cut before i: "abcd" with
                // advances of 10 and a maximum of 25 gives "ab" and "cd".
                const std::size_t cut = atOpportunity ? breakAt : i;
                lines.push_back({lineStart, cut, atOpportunity ? widthAtBreak : trimmed});
                lineStart = SkipSpaces(cut, end);
                // Characters between the cut and i move to the new line, so their widths are
                // summed again.
                width = Width(lineStart, i);
                trimmed = TrimmedWidth(lineStart, i);
                breakAt = 0;
            }
            // Allows a break between a word and the CJK character directly after it. After a
            // space, the space has already recorded the same break.
            if (cjk && i > lineStart && !IsSpace(m_text[i - 1])) breakAt = i, widthAtBreak = trimmed;
            width += advance;
            if (!space) trimmed = width;
            if (space || cjk) breakAt = i + 1, widthAtBreak = trimmed;
        }
        lines.push_back({lineStart, end, trimmed});
    }

    std::size_t SkipSpaces(std::size_t i, std::size_t end) const {
        while (i < end && IsSpace(m_text[i])) ++i;
        return i;
    }

    float TrimmedWidth(std::size_t begin, std::size_t end) const {
        while (end > begin && IsSpace(m_text[end - 1])) --end;
        return Width(begin, end);
    }

    float Width(std::size_t begin, std::size_t end) const {
        float width = 0.0f;
        for (std::size_t i = begin; i < end; ++i) width += Advance(i);
        return width;
    }

    const Font& m_font;
    const std::u32string& m_text;
    int m_size;
    float m_maxWidth;
};

float AlignedX(HorizontalAlign align, const RectF& rect, float width) {
    switch (align) {
        case HorizontalAlign::Left:
            return rect.x;
        case HorizontalAlign::Center:
            // A line wider than the rectangle sticks out equally on both sides: width 120 in a
            // rectangle of 100 starts 10 left of it.
            return rect.x + (rect.width - width) * 0.5f;
        case HorizontalAlign::Right:
            return rect.Right() - width;
    }
    return rect.x;
}

float AlignedTop(VerticalAlign align, const RectF& rect, float height) {
    switch (align) {
        case VerticalAlign::Top:
            return rect.y;
        case VerticalAlign::Middle:
            return rect.y + (rect.height - height) * 0.5f;
        case VerticalAlign::Bottom:
            return rect.Bottom() - height;
    }
    return rect.y;
}

}  // namespace

TextLayoutResult LayoutText(const Font& font, std::string_view utf8, const TextStyle& style, const RectF& rect) {
    const std::u32string text = DecodeUtf8(utf8);
    const int size = std::max(style.size, 1);
    // An infinite maximum makes the overflow test always false, leaving only the "\n" breaks.
    LineBreaker breaker(font, text, size, style.wrap ? rect.width : std::numeric_limits<float>::infinity());
    const std::vector<Run> runs = breaker.Lines();
    const FontLineMetrics metrics = font.LineMetrics(size);
    const float lineHeight = metrics.LineHeight() * style.lineSpacing;

    TextLayoutResult result;
    result.size.y = lineHeight * float(runs.size());
    const float top = AlignedTop(style.vertical, rect, result.size.y);
    for (std::size_t l = 0; l < runs.size(); ++l) {
        const Run& run = runs[l];
        TextLine line;
        line.firstGlyph = result.glyphs.size();
        line.width = run.width;
        line.x = AlignedX(style.horizontal, rect, run.width);
        line.baseline = std::round(top + lineHeight * float(l) + metrics.ascent);
        float pen = line.x;
        for (std::size_t i = run.begin; i < run.end; ++i) {
            const char32_t c = text[i];
            if (c < 0x20 && c != U'\t') continue;
            const int glyph = font.GlyphFor(c == U'\t' ? U' ' : c);
            const RectI box = font.GlyphBox(glyph, size);
            if (box.width > 0 && box.height > 0) {
                // Only the drawn position is rounded; the pen keeps its fraction so rounding does
                // not add up. Advances of 7.4 put pens at 0, 7.4 and 14.8, drawn from 0, 7 and 15.
                const float x = std::round(pen) + float(box.x);
                result.glyphs.push_back(
                    {glyph, c, {x, line.baseline + float(box.y), float(box.width), float(box.height)}});
            }
            // Moves on even when no glyph was stored, as for a space with an empty box.
            pen += breaker.Advance(i);
        }
        line.glyphCount = result.glyphs.size() - line.firstGlyph;
        result.size.x = std::max(result.size.x, line.width);
        result.lines.push_back(line);
    }
    return result;
}

// Left and top alignment make the rectangle's height irrelevant, so zero will do.
Vec2 MeasureText(const Font& font, std::string_view text, int size, float maxWidth) {
    TextStyle style;
    style.size = size;
    style.wrap = std::isfinite(maxWidth);
    return LayoutText(font, text, style, {0.0f, 0.0f, style.wrap ? maxWidth : 0.0f, 0.0f}).size;
}

}  // namespace engine
