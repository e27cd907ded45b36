#pragma once
/// Turns billboards, line strips, glyphs and overlay rectangles into textured, coloured quads
/// (four vertices each: top-left, top-right, bottom-right, bottom-left), ready for a device to
/// draw in batches. CPU only.
#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

class GlyphAtlas;

struct QuadVertex {
    Vec3 position{0.0f};
    Vec2 uv{0.0f};  ///< image space: (0, 0) is the texture's top-left pixel
    Color color = Colors::White;
};

/// Camera axes the world-space quads face.
struct QuadFacing {
    Vec3 right{1.0f, 0.0f, 0.0f};
    Vec3 up{0.0f, 1.0f, 0.0f};
    Vec3 position{0.0f};
    Vec3 forward{0.0f, 0.0f, 1.0f};
    bool orthographic = false;

    static QuadFacing From(const CameraView& camera);
};

/// Appends one quad; `corners` in the vertex order above, `uv` in texture fractions.
void AppendQuad(std::vector<QuadVertex>& out, const Vec3 (&corners)[4], const RectF& uv, Color color);
void AppendBillboards(std::vector<QuadVertex>& out, const BillboardSet& set, const QuadFacing& facing);
/// One quad per segment; the ribbon turns at each point to face the camera.
void AppendLineStrip(std::vector<QuadVertex>& out, const LineStrip& line, const QuadFacing& facing);
/// Screen-space quad (z = 0), rotated about its pivot.
void AppendOverlayQuad(std::vector<QuadVertex>& out, const OverlayQuad& quad);
/// The glyphs of a laid-out text, each transformed by `transform` from layout pixels; their
/// uv are atlas pixels (divide by the atlas size when drawing, since the atlas may grow while
/// a frame is built). Glyphs that do not fit in the atlas are left out. Returns the count added.
int AppendGlyphs(std::vector<QuadVertex>& out, const TextLayoutResult& layout, const Font& font, int pixelSize,
                 GlyphAtlas& atlas, Color color, const Mat4& transform = Mat4(1.0f));

}  // namespace engine
