/*
 * Opens a font face with stb_truetype and serves glyph lookups, metrics and coverage bitmaps from
 * it. Load and FromBytes differ in who holds the bytes; both end in Initialize, which has to
 * succeed before a query can use the face. The stb_truetype state keeps pointing into those bytes,
 * so they must live and stay in place as long as the font. Sizes go through Scale, which turns
 * font units into pixels.
 */
#include "engine/render/Font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/MappedFile.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {

// Atomic, so fonts created on different threads still get different ids. Counting starts at 1,
// which leaves 0 for a font that has not been initialised.
std::atomic<std::uint32_t> g_nextFontId{1};

std::string CodepointName(char32_t codepoint) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(codepoint));
    return buffer;
}

std::shared_ptr<Font>& DefaultSlot() {
    // Created on first use, so the slot does not depend on the order in which static objects are
    // constructed.
    static std::shared_ptr<Font> font;
    return font;
}

}  // namespace

void Font::SetDefault(std::shared_ptr<Font> font) { DefaultSlot() = std::move(font); }
const std::shared_ptr<Font>& Font::Default() { return DefaultSlot(); }

// Defined here because the header merely declares stbtt_fontinfo, and destroying the unique_ptr
// needs the complete type.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path, int index) {
    // Mapped, not read: a collection holds megabytes of glyphs of which a game draws few.
    std::unique_ptr<MappedFile> mapped = MappedFile::Open(path);
    if (!mapped) {
        Log::Error("Could not open font file '" + path + "'");
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    // The span is taken before the move, which empties `mapped`. The mapping object itself stays
    // where it is, so the span remains valid.
    font->m_bytes = mapped->Span();
    font->m_mapped = std::move(mapped);
    return font->Initialize(index, path) ? font : nullptr;
}

std::shared_ptr<Font> Font::FromBytes(std::vector<std::uint8_t> bytes, int index, const std::string& name) {
    std::shared_ptr<Font> font(new Font());
    font->m_ownBytes = std::move(bytes);
    // Taken after the move, so that the span refers to the font's own vector and not to the
    // parameter.
    font->m_bytes = font->m_ownBytes;
    return font->Initialize(index, name) ? font : nullptr;
}

bool Font::Initialize(int index, const std::string& name) {
    m_name = name;
    m_info = std::make_unique<stbtt_fontinfo>();
    // stb_truetype reads the tables without bounds checks beyond the header; a file that is
    // too short to hold one is refused before it gets that far.
    const int offset = m_bytes.size() >= 12 ? stbtt_GetFontOffsetForIndex(m_bytes.data(), index) : -1;
    if (offset < 0 || !stbtt_InitFont(m_info.get(), m_bytes.data(), offset)) {
        Log::Error("'" + name + "' is not a font file with a face " + std::to_string(index));
        return false;
    }
    m_id = g_nextFontId++;
    // Needs the initialised face, so it follows stbtt_InitFont. Index 0 means that the font lacks
    // the character.
    m_fallback = FindGlyph(kReplacementCharacter);
    if (m_fallback == 0) m_fallback = FindGlyph(U'?');
    return true;
}

int Font::FindGlyph(char32_t codepoint) const {
    return stbtt_FindGlyphIndex(m_info.get(), static_cast<int>(codepoint));
}

int Font::GlyphFor(char32_t codepoint) const {
    const int glyph = FindGlyph(codepoint);
    if (glyph != 0) return glyph;
    // insert() reports true just for a code point not yet in the set, which limits the warning to
    // one per character and font.
    if (m_reportedMissing.insert(codepoint).second) {
        Log::Warning("Font '" + m_name + "' has no glyph for " + CodepointName(codepoint) + "; drawing a replacement");
    }
    return m_fallback;
}

float Font::Scale(int pixelSize) const {
    return stbtt_ScaleForMappingEmToPixels(m_info.get(), float(std::max(pixelSize, 1)));
}

FontLineMetrics Font::LineMetrics(int pixelSize) const {
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(m_info.get(), &ascent, &descent, &lineGap);
    const float scale = Scale(pixelSize);
    // stb_truetype gives the descent as a negative number below the baseline: -200 units at a
    // scale of 0.01 become 2 pixels.
    return {ascent * scale, -descent * scale, lineGap * scale};
}

float Font::Advance(int glyph, int pixelSize) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(m_info.get(), glyph, &advance, &bearing);
    return advance * Scale(pixelSize);
}

RectI Font::GlyphBox(int glyph, int pixelSize) const {
    // The empty box makes Rasterize return an empty vector without calling the rasteriser.
    if (stbtt_IsGlyphEmpty(m_info.get(), glyph)) return {};
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const float scale = Scale(pixelSize);
    stbtt_GetGlyphBitmapBox(m_info.get(), glyph, scale, scale, &x0, &y0, &x1, &y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<std::uint8_t> Font::Rasterize(int glyph, int pixelSize) const {
    const RectI box = GlyphBox(glyph, pixelSize);
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(box.width) * box.height);
    if (!coverage.empty()) {
        const float scale = Scale(pixelSize);
        // The stride equals the box width, so rows are packed without padding.
        stbtt_MakeGlyphBitmap(m_info.get(), coverage.data(), box.width, box.height, box.width, scale, scale, glyph);
    }
    return coverage;
}

}  // namespace engine
