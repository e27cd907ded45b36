#pragma once
/// A cache of rasterised glyphs packed into one coverage image (one byte per pixel), filled on
/// demand as text is drawn, for any font and size. The GL device mirrors it in a texture.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace engine {

class Font;

class GlyphAtlas {
public:
    /// Starts `width` x `initialHeight` pixels and doubles its height as needed up to
    /// `maxHeight`.
    explicit GlyphAtlas(int width = 1024, int initialHeight = 256, int maxHeight = 4096);

    /// Where the glyph's bitmap lies in the atlas (pixels), rasterising it on first use.
    /// An empty rect for blank glyphs, or when the atlas is full (the glyph is then skipped
    /// this frame; `BeginFrame` makes room for the next one).
    RectI Get(const Font& font, int glyph, int pixelSize);
    /// Empties a full atlas so that the coming frame can fill it again. Call between frames.
    void BeginFrame();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::vector<std::uint8_t>& Coverage() const { return m_coverage; }
    /// Changes whenever the pixels or the size change (to know when to upload again).
    std::uint64_t Version() const { return m_version; }
    std::size_t GlyphCount() const { return m_entries.size(); }

private:
    bool Place(int width, int height, RectI& where);
    void Clear();

    struct Shelf {
        int y, height, x;
    };
    int m_width;
    int m_height;
    int m_initialHeight;
    int m_maxHeight;
    bool m_full = false;
    std::uint64_t m_version = 1;
    std::vector<std::uint8_t> m_coverage;
    std::vector<Shelf> m_shelves;
    std::unordered_map<std::uint64_t, RectI> m_entries;
};

}  // namespace engine
