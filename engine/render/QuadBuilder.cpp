/*
 * Appends world and screen shapes to a caller's vertex list, four vertices per quad, and never
 * clears that list. Each shape works out its own corners and hands them to AppendQuad, which fixes
 * the vertex order. Billboards and line strips take their facing from a QuadFacing made once from
 * the camera; overlay quads stay in pixels, and glyphs go through a caller's matrix.
 */
#include "engine/render/QuadBuilder.h"

#include <cmath>

#include "engine/render/GlyphAtlas.h"

namespace engine {
namespace {

const RectF kFullUv{0.0f, 0.0f, 1.0f, 1.0f};

// Offset of the strip's ribbon edge at point i: half the width, across the line and the view.
Vec3 RibbonSide(const LineStrip& line, std::size_t i, const QuadFacing& facing) {
    const std::size_t last = line.points.size() - 1;
    // The neighbours on both sides give the direction, so a corner gets an averaged one: for
    // (0,0,0), (1,0,0), (1,1,0) the middle tangent is (1,1,0). At either end the point itself
    // replaces the missing neighbour.
    const Vec3 tangent = line.points[std::min(i + 1, last)] - line.points[i > 0 ? i - 1 : 0];
    const Vec3 toCamera = facing.orthographic ? -facing.forward : facing.position - line.points[i];
    const Vec3 side = glm::cross(tangent, toCamera);
    const float length = glm::length(side);
    // Coinciding neighbours also give a zero cross product; returning here avoids dividing by zero
    // below.
    if (length < 1e-6f) return facing.up * (line.width * 0.5f);  // looking straight along it
    return side * (line.width * 0.5f / length);
}

}  // namespace

QuadFacing QuadFacing::From(const CameraView& camera) {
    return {camera.rotation * Vectors::Right, camera.Up(), camera.position, camera.Forward(),
            camera.projection == ProjectionType::Orthographic};
}

void AppendQuad(std::vector<QuadVertex>& out, const Vec3 (&corners)[4], const RectF& uv, Color color) {
    out.push_back({corners[0], {uv.x, uv.y}, color});
    out.push_back({corners[1], {uv.Right(), uv.y}, color});
    out.push_back({corners[2], {uv.Right(), uv.Bottom()}, color});
    out.push_back({corners[3], {uv.x, uv.Bottom()}, color});
}

void AppendBillboards(std::vector<QuadVertex>& out, const BillboardSet& set, const QuadFacing& facing) {
    for (const Billboard& b : set.billboards) {
        const float angle = glm::radians(b.rotation);
        // Half the size is folded into c and s, so the axes built from them reach from the centre
        // to an edge.
        const float c = std::cos(angle) * b.size * 0.5f, s = std::sin(angle) * b.size * 0.5f;
        // Clockwise on screen: the right axis turns towards down.
        const Vec3 right = facing.right * c - facing.up * s;
        // With size 2 and rotation 90, c is 0 and s is 1: right becomes -facing.up and up becomes
        // facing.right, so the top-left corner lands at the top right.
        const Vec3 up = facing.up * c + facing.right * s;
        const Vec3 corners[4] = {b.position - right + up, b.position + right + up, b.position + right - up,
                                 b.position - right - up};
        AppendQuad(out, corners, kFullUv, b.color);
    }
}

void AppendLineStrip(std::vector<QuadVertex>& out, const LineStrip& line, const QuadFacing& facing) {
    if (line.points.size() < 2) return;
    Vec3 previous = RibbonSide(line, 0, facing);
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        const Vec3 side = RibbonSide(line, i, facing);
        const Vec3& a = line.points[i - 1];
        const Vec3& b = line.points[i];
        const Vec3 corners[4] = {a + previous, b + side, b - side, a - previous};
        // Texture u advances evenly per point, not by length: three points give 0 to 0.5, then 0.5
        // to 1.
        const float u0 = float(i - 1) / float(line.points.size() - 1), u1 = float(i) / float(line.points.size() - 1);
        AppendQuad(out, corners, {u0, 0.0f, u1 - u0, 1.0f}, line.color);
        // The next segment starts from this same edge, so neighbouring quads meet without a gap.
        previous = side;
    }
}

void AppendOverlayQuad(std::vector<QuadVertex>& out, const OverlayQuad& quad) {
    const RectF& r = quad.rect;
    Vec3 corners[4] = {{r.x, r.y, 0.0f},
                       {r.Right(), r.y, 0.0f},
                       {r.Right(), r.Bottom(), 0.0f},
                       {r.x, r.Bottom(), 0.0f}};
    if (quad.rotation != 0.0f) {
        const Vec3 pivot(r.x + r.width * quad.pivot.x, r.y + r.height * quad.pivot.y, 0.0f);
        const float angle = glm::radians(quad.rotation);
        const float c = std::cos(angle), s = std::sin(angle);
        // Screen +Y is down, so this standard rotation turns clockwise as seen.
        for (Vec3& p : corners) {
            // The offset is copied before p is overwritten, because both new coordinates need the
            // old x and y.
            const Vec3 d = p - pivot;
            p = pivot + Vec3(d.x * c - d.y * s, d.x * s + d.y * c, 0.0f);
        }
    }
    AppendQuad(out, corners, quad.uv, quad.color);
}

int AppendGlyphs(std::vector<QuadVertex>& out, const TextLayoutResult& layout, const Font& font, int pixelSize,
                 GlyphAtlas& atlas, Color color, const Mat4& transform) {
    int added = 0;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const RectI where = atlas.Get(font, glyph.glyph, pixelSize);
        // A glyph without an atlas area adds no vertices and is not counted, so the vertices
        // appended stay at four times the result.
        if (where.width <= 0 || where.height <= 0) continue;
        const RectF& b = glyph.box;
        // The resulting w is dropped without a divide, so the transform has to be affine.
        const auto place = [&](float x, float y) { return Vec3(transform * Vec4(x, y, 0.0f, 1.0f)); };
        const Vec3 corners[4] = {place(b.x, b.y), place(b.Right(), b.y), place(b.Right(), b.Bottom()),
                                 place(b.x, b.Bottom())};
        AppendQuad(out, corners, {float(where.x), float(where.y), float(where.width), float(where.height)}, color);
        ++added;
    }
    return added;
}

}  // namespace engine
