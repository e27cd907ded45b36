/*
 * Checks UTF-8 decoding, font loading, text measuring, line layout and the glyph atlas. The layout
 * and atlas tests share one font, loaded once for the suite and read through font(); without it
 * they are skipped, while the decoding and bad-font tests still run. Expected positions and widths
 * are mostly built from MeasureText or LineMetrics at the same size and then compared with what
 * LayoutText returns, so the numbers follow whatever font is loaded. Tests that expect a log line
 * open a ScopedLogCapture before the call that should log it.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {

constexpr const char* kCjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

class TextLayoutTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the font is parsed a single time; a failed
    // load leaves s_font null.
    static void SetUpTestSuite() { s_font = Font::Load(kCjkFont, 0); }
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, which is what lets font() dereference
        // s_font without a check.
        if (!s_font) GTEST_SKIP() << "font " << kCjkFont << " is not installed";
    }
    const Font& font() const { return *s_font; }
    static std::shared_ptr<Font> s_font;
};
std::shared_ptr<Font> TextLayoutTest::s_font;

TEST(Utf8Test, DecodesValidTextAndReplacesEachMalformedSequence) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    // A malformed sequence gives one U+FFFD however many bytes it has: the four bytes F4 90 80 80
    // become a single mark. The literals are split after a hex escape because "\x80b" would read
    // the b as another hex digit.
    const Case cases[] = {
        {"ascii", "Hi!", U"Hi!"},
        {"chinese", "提示", U"提示"},
        {"four-byte", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"stray continuation",
         "a\x80"
         "b",
         U"a\uFFFDb"},
        {"truncated at end", "a\xE6\x8F", U"a\uFFFD"},
        {"truncated mid-text",
         "\xE6\x8F"
         "b",
         U"\uFFFDb"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
}

TEST(FontTest, MissingOrBadFontFileLogsAndGivesNull) {
    ScopedLogCapture log;
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent/font.ttf"));
    // Bytes that are no font at all must fail like a missing file, and the name passed in is what
    // identifies them in the log.
    EXPECT_EQ(Font::FromBytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 0, "garbage.ttf"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "garbage.ttf"));
}

TEST_F(TextLayoutTest, AlignmentPlacesTheTextInsideTheRect) {
    const RectF rect{100.0f, 50.0f, 400.0f, 200.0f};
    const Vec2 size = MeasureText(font(), "Hello", 20);
    ASSERT_GT(size.x, 0.0f);
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
        float left;
        float top;
    };
    // If the text measured 50 by 24, the centred case would expect left = 100 + (400 - 50) / 2 =
    // 275 and top = 50 + (200 - 24) / 2 = 138.
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, rect.x, rect.y},
        {HorizontalAlign::Center, VerticalAlign::Middle, rect.x + (rect.width - size.x) / 2,
         rect.y + (rect.height - size.y) / 2},
        {HorizontalAlign::Right, VerticalAlign::Bottom, rect.Right() - size.x, rect.Bottom() - size.y},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.size = 20;
        style.horizontal = c.h;
        style.vertical = c.v;
        const TextLayoutResult layout = LayoutText(font(), "Hello", style, rect);
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_NEAR(layout.lines[0].x, c.left, 0.01f) << int(c.h);
        // Glyph boxes stay inside the line's band: from its top to its top plus the line height.
        for (const PlacedGlyph& g : layout.glyphs) {
            // The ink of a glyph may reach slightly past its measured advance or line height,
            // hence one unit of slack vertically and two horizontally.
            EXPECT_GE(g.box.y, c.top - 1.0f) << int(c.v);
            EXPECT_LE(g.box.Bottom(), c.top + size.y + 1.0f) << int(c.v);
            EXPECT_GE(g.box.x, c.left - 2.0f);
            EXPECT_LE(g.box.Right(), c.left + size.x + 2.0f);
        }
    }
}

TEST_F(TextLayoutTest, MeasureGrowsWithTextAndSize) {
    const Vec2 one = MeasureText(font(), "a", 20);
    const Vec2 three = MeasureText(font(), "aaa", 20);
    const Vec2 big = MeasureText(font(), "a", 40);
    // Equal letters add up without extra spacing, so the tolerance is tight; doubling the size is
    // allowed half a unit of difference.
    EXPECT_NEAR(three.x, one.x * 3, 0.01f);
    EXPECT_NEAR(big.x, one.x * 2, 0.5f);
    EXPECT_NEAR(big.y, one.y * 2, 0.5f);
    EXPECT_EQ(MeasureText(font(), "", 20).x, 0.0f);
    // Trailing spaces do not widen a line.
    EXPECT_NEAR(MeasureText(font(), "aaa   ", 20).x, three.x, 0.01f);
}

TEST_F(TextLayoutTest, NewlinesBreakLines) {
    TextStyle style;
    style.size = 16;
    // Splits into "ab", "cd", an empty line and "last". Newlines give no glyphs, so the total is 2
    // + 2 + 0 + 4 = 8.
    const TextLayoutResult layout = LayoutText(font(), "ab\ncd\n\nlast", style, {0, 0, 1000, 1000});
    ASSERT_EQ(layout.lines.size(), 4u);
    EXPECT_EQ(layout.lines[2].glyphCount, 0u);
    EXPECT_EQ(layout.lines[3].glyphCount, 4u);
    const float lineHeight = font().LineMetrics(16).LineHeight();
    EXPECT_NEAR(layout.lines[1].baseline - layout.lines[0].baseline, lineHeight, 1.0f);
    // The empty third line takes a full line height, otherwise the total would be three heights.
    EXPECT_NEAR(layout.size.y, lineHeight * 4, 0.01f);
    EXPECT_EQ(layout.glyphs.size(), 8u);
}

TEST_F(TextLayoutTest, WrapBreaksAtSpacesAndBetweenChineseCharacters) {
    TextStyle style;
    style.size = 20;
    style.wrap = true;
    const float word = MeasureText(font(), "word", 20).x;
    // The space is measured between two words because a trailing one would count as zero width.
    const float space = MeasureText(font(), "word word", 20).x - 2 * word;
    // Room for "word word" but not a third word.
    const RectF rect{0, 0, word * 2 + space * 1.5f, 500};
    const TextLayoutResult words = LayoutText(font(), "word word word", style, rect);
    ASSERT_EQ(words.lines.size(), 2u);
    // Eight is the letters of two words: the space between them widens the line but is not counted
    // as a glyph.
    EXPECT_EQ(words.lines[0].glyphCount, 8u);
    EXPECT_EQ(words.lines[1].glyphCount, 4u);
    EXPECT_NEAR(words.lines[1].x, 0.0f, 0.01f);  // the space at the break is dropped

    const float han = MeasureText(font(), "哦", 20).x;
    // Two and a half character widths hold two characters, so five of them split as 2, 2 and 1
    // although there is no space to break at.
    const TextLayoutResult chinese = LayoutText(font(), "哦不哦不哦", style, {0, 0, han * 2.5f, 500});
    ASSERT_EQ(chinese.lines.size(), 3u);
    EXPECT_EQ(chinese.lines[0].glyphCount, 2u);
    EXPECT_EQ(chinese.lines[2].glyphCount, 1u);

    // A word wider than the rect is cut inside the word rather than overflowing.
    const TextLayoutResult longWord = LayoutText(font(), "wordwordword", style, {0, 0, word * 1.5f, 500});
    EXPECT_GE(longWord.lines.size(), 2u);
    for (const TextLine& line : longWord.lines) EXPECT_LE(line.width, word * 1.5f + 0.01f);

    style.wrap = false;
    // The same text and rect gave two lines with wrapping on.
    EXPECT_EQ(LayoutText(font(), "word word word", style, rect).lines.size(), 1u);
}

TEST_F(TextLayoutTest, UnknownGlyphDrawsAReplacementAndWarnsOnce) {
    const char32_t unknown = 0xE123;  // private use: no glyph in the font
    // FindGlyph answers 0 for a character the font lacks, while GlyphFor, used below, gives the
    // glyph to draw in its place.
    ASSERT_EQ(font().FindGlyph(unknown), 0);
    ScopedLogCapture log;
    TextStyle style;
    style.size = 20;
    // EE 84 A3 is the UTF-8 form of U+E123.
    const std::string text =
        "a\xEE\x84\xA3"
        "b";
    const TextLayoutResult first = LayoutText(font(), text, style, {0, 0, 500, 100});
    // The second layout meets the same unknown character and must not add a warning to the count
    // below.
    LayoutText(font(), text, style, {0, 0, 500, 100});
    EXPECT_EQ(log.CountAt(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("U+E123"));
    ASSERT_EQ(first.glyphs.size(), 3u);
    EXPECT_EQ(first.glyphs[1].glyph, font().GlyphFor(unknown));
    EXPECT_NE(first.glyphs[1].glyph, 0);
    // Measuring has to use the replacement's advance too, or measured and drawn widths would
    // differ.
    EXPECT_NEAR(MeasureText(font(), text, 20).x,
                MeasureText(font(), "ab", 20).x + font().Advance(font().GlyphFor(unknown), 20), 0.01f);
}

TEST_F(TextLayoutTest, AtlasCachesGlyphsAndGrowsWithoutMovingThem) {
    GlyphAtlas atlas(64, 16, 64);
    const int glyph = font().GlyphFor(U'提');
    const RectI first = atlas.Get(font(), glyph, 12);
    ASSERT_GT(first.width, 0);
    // An unchanged version after the second Get shows that the glyph came from the cache and no
    // pixels were written.
    const std::uint64_t version = atlas.Version();
    const RectI again = atlas.Get(font(), glyph, 12);
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.y, first.y);
    EXPECT_EQ(atlas.Version(), version);
    // The glyph's pixels were copied in: some coverage inside its rect.
    int covered = 0;
    // Coverage is stored row by row, Width() values to a row.
    for (int y = first.y; y < first.y + first.height; ++y)
        for (int x = first.x; x < first.x + first.width; ++x) covered += atlas.Coverage()[y * atlas.Width() + x] > 0;
    EXPECT_GT(covered, 0);
    // Fill until full: the atlas grows to its maximum, then refuses, then clears between frames.
    ScopedLogCapture log;
    const char32_t text[] = U"哦不示提的一是了我不人在他有这个上们来到时大地为子中你说生国年着就那和要";
    int refused = 0;
    // A refused glyph comes back with zero width. The range-for also visits the literal's
    // terminating zero, which the c != 0 test leaves out of the count.
    for (char32_t c : text) refused += atlas.Get(font(), font().GlyphFor(c), 12).width == 0 && c != 0;
    EXPECT_EQ(atlas.Height(), 64);
    EXPECT_GT(refused, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "atlas is full"));
    // The full atlas is emptied here and not inside Get, so rects handed out earlier in a frame
    // keep their pixels until the next one begins.
    atlas.BeginFrame();
    EXPECT_EQ(atlas.GlyphCount(), 0u);
    EXPECT_GT(atlas.Get(font(), glyph, 12).width, 0);
}

}  // namespace
}  // namespace engine
