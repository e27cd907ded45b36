#pragma once
/// A TrueType font (a .ttf file, or one face of a .ttc collection) read with stb_truetype:
/// glyph lookup, metrics and rasterising on the CPU, so that text layout and measuring work
/// without a GPU.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/MappedFile.h"
#include "engine/render/RenderTypes.h"

struct stbtt_fontinfo;

namespace engine {

/// Line metrics at a pixel size, in pixels. `descent` is positive (distance below the baseline).
struct FontLineMetrics {
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineGap = 0.0f;
    float LineHeight() const { return ascent + descent + lineGap; }
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Reads face `index` of a font file (mapped into memory, so only the parts used are read).
    /// Logs an error naming the file and returns null when the file is missing or is not a font.
    static std::shared_ptr<Font> Load(const std::string& path, int index = 0);
    /// The same from bytes held in memory; `name` is used in log lines.
    static std::shared_ptr<Font> FromBytes(std::vector<std::uint8_t> bytes, int index, const std::string& name);

    /// The font of texts that name none (3D texts, UI texts); the application sets it at
    /// start-up. Null until then.
    static void SetDefault(std::shared_ptr<Font> font);
    static const std::shared_ptr<Font>& Default();

    /// Unique for the life of the program (glyph caches key on it).
    std::uint32_t Id() const { return m_id; }
    const std::string& Name() const { return m_name; }

    /// The font's glyph for `codepoint`, or 0 when the font has none.
    int FindGlyph(char32_t codepoint) const;
    /// The glyph to draw for `codepoint`: its own, else the font's U+FFFD, else '?', else the
    /// font's empty glyph 0. The first miss of each code point logs a warning.
    int GlyphFor(char32_t codepoint) const;

    /// Text sizes are em sizes in whole pixels (at least 1).
    FontLineMetrics LineMetrics(int pixelSize) const;
    float Advance(int glyph, int pixelSize) const;
    /// The box a glyph's bitmap covers, relative to the pen on the baseline (+Y down).
    /// Empty for blank glyphs such as space.
    RectI GlyphBox(int glyph, int pixelSize) const;
    /// Coverage bytes (0 to 255) of the glyph's bitmap, `GlyphBox` sized, rows top first.
    std::vector<std::uint8_t> Rasterize(int glyph, int pixelSize) const;

private:
    Font() = default;
    /// Reads the face's tables from `m_bytes`; false (logged) when it is not a font.
    bool Initialize(int index, const std::string& name);
    float Scale(int pixelSize) const;

    std::span<const std::uint8_t> m_bytes;  // the file's bytes, in one of the two below
    std::vector<std::uint8_t> m_ownBytes;   // given to FromBytes
    std::unique_ptr<MappedFile> m_mapped;   // mapped by Load
    std::unique_ptr<stbtt_fontinfo> m_info;
    std::string m_name;
    std::uint32_t m_id = 0;
    int m_fallback = 0;
    mutable std::unordered_set<char32_t> m_reportedMissing;
};

}  // namespace engine
