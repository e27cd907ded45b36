/*
 * Packs glyph bitmaps left to right into horizontal shelves stacked down the image, and remembers
 * each rect by font, glyph and size. When no room is left, requests fail until BeginFrame empties
 * everything, so rects handed out during a frame stay valid to its end.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Font.h"

namespace engine {
namespace {

constexpr int kPadding = 1;  // keeps linear filtering from bleeding into the neighbours

// The id starts at bit 40, the size fills bits 24 to 39 and the glyph bits 0 to 23, so keys are
// distinct only while size and glyph fit those widths.
std::uint64_t Key(const Font& font, int glyph, int pixelSize) {
    return (std::uint64_t(font.Id()) << 40) | (std::uint64_t(pixelSize & 0xFFFF) << 24) |
           std::uint64_t(glyph & 0xFFFFFF);
}

}  // namespace

GlyphAtlas::GlyphAtlas(int width, int initialHeight, int maxHeight)
    : m_width(width),
      m_height(initialHeight),
      m_initialHeight(initialHeight),
      m_maxHeight(std::max(maxHeight, initialHeight)),
      m_coverage(static_cast<std::size_t>(width) * initialHeight, 0) {}

RectI GlyphAtlas::Get(const Font& font, int glyph, int pixelSize) {
    const std::uint64_t key = Key(font, glyph, pixelSize);
    if (auto it = m_entries.find(key); it != m_entries.end()) return it->second;
    const RectI box = font.GlyphBox(glyph, pixelSize);
    RectI where{};
    if (box.width > 0 && box.height > 0) {
        if (!Place(box.width, box.height, where)) return {};  // not cached: retried next frame
        const std::vector<std::uint8_t> bitmap = font.Rasterize(glyph, pixelSize);
        for (int row = 0; row < box.height; ++row) {
            std::memcpy(&m_coverage[static_cast<std::size_t>(where.y + row) * m_width + where.x],
                        &bitmap[static_cast<std::size_t>(row) * box.width], box.width);
        }
        ++m_version;
    }
    // Blank glyphs are stored as well, with an empty rect, so they are measured once.
    m_entries.emplace(key, where);
    return where;
}

bool GlyphAtlas::Place(int width, int height, RectI& where) {
    const int w = width + kPadding, h = height + kPadding;
    if (w > m_width || h > m_maxHeight) return false;
    // A shelf 20 high takes padded heights from 15 to 20, as 15 * 4 = 20 * 3.
    for (Shelf& shelf : m_shelves) {
        // Shelves fit glyphs up to their own height; a much shorter glyph opens a new one.
        if (h <= shelf.height && h * 4 >= shelf.height * 3 && shelf.x + w <= m_width) {
            where = {shelf.x, shelf.y, width, height};
            shelf.x += w;
            return true;
        }
    }
    const int top = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
    while (top + h > m_height) {
        if (m_height >= m_maxHeight) {
            if (!m_full) Log::Warning("Glyph atlas is full; it is cleared before the next frame");
            m_full = true;
            return false;
        }
        m_height = std::min(m_height * 2, m_maxHeight);
        // The width never changes, so added rows leave the existing pixels and rects in place.
        m_coverage.resize(static_cast<std::size_t>(m_width) * m_height, 0);
    }
    m_shelves.push_back({top, h, w});
    where = {0, top, width, height};
    return true;
}

void GlyphAtlas::BeginFrame() {
    if (m_full) Clear();
}

void GlyphAtlas::Clear() {
    m_full = false;
    m_height = m_initialHeight;
    m_coverage.assign(static_cast<std::size_t>(m_width) * m_height, 0);
    m_shelves.clear();
    m_entries.clear();
    // The version counts on instead of restarting, so a copy of the old pixels is recognised as
    // stale.
    ++m_version;
}

}  // namespace engine
