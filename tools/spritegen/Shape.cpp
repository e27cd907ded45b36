/*
 * Builds shapes as closures that own copies of their parameters, each paired with a bounding box.
 * The painter tests only pixels within that box, so a box may be looser than its region but must
 * not be tighter, or the shape is cut off. RegularPolygon and Star only compute corners and leave
 * the test to Polygon, while Intersect combines two finished shapes.
 */
#include "tools/spritegen/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace spritegen {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

Bounds Around(Point centre, float radius) {
    return {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
}

// Because y grows downwards, subtracting the cosine puts 0 degrees at the top and sine makes
// angles run clockwise: 90 degrees lies to the right of the centre.
Point OnCircle(Point centre, float radius, float degreesFromUp) {
    const float angle = degreesFromUp * kRadiansPerDegree;
    return {centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)};
}

}  // namespace

Shape Circle(Point centre, float radius) {
    return {[=](Point p) { return std::hypot(p.x - centre.x, p.y - centre.y) <= radius; }, Around(centre, radius)};
}

// The sine and cosine are computed once here, not per sample. The box uses the larger radius on
// both axes, so it holds the ellipse at any turn.
Shape Ellipse(Point centre, float rx, float ry, float degrees) {
    const float c = std::cos(degrees * kRadiansPerDegree);
    const float s = std::sin(degrees * kRadiansPerDegree);
    return {[=](Point p) {
                // Turn the point back into the ellipse's own axes.
                const float dx = p.x - centre.x, dy = p.y - centre.y;
                // This is the inverse rotation. At 90 degrees c = 0 and s = 1, so a point straight
                // below the centre has u = dy and is measured against `rx`.
                const float u = dx * c + dy * s, v = -dx * s + dy * c;
                return (u * u) / (rx * rx) + (v * v) / (ry * ry) <= 1.0f;
            },
            Around(centre, std::max(rx, ry))};
}

Shape Ring(Point centre, float inner, float outer) {
    return {[=](Point p) {
                const float distance = std::hypot(p.x - centre.x, p.y - centre.y);
                return distance >= inner && distance <= outer;
            },
            Around(centre, outer)};
}

Shape Box(Point min, Point max, float corner) {
    // The radius is held to half the shorter side, so an oversized corner gives fully rounded ends
    // instead of overlapping arcs.
    const float r = std::min({corner, (max.x - min.x) / 2.0f, (max.y - min.y) / 2.0f});
    return {[=](Point p) {
                if (p.x < min.x || p.x > max.x || p.y < min.y || p.y > max.y) return false;
                // Inside the box shrunk by the radius, grown back by a circle.
                const float dx = std::max({min.x + r - p.x, 0.0f, p.x - (max.x - r)});
                const float dy = std::max({min.y + r - p.y, 0.0f, p.y - (max.y - r)});
                return dx * dx + dy * dy <= r * r;
            },
            {min.x, min.y, max.x, max.y}};
}

Shape Polygon(std::vector<Point> points) {
    // Starts inside out so that the first point sets all four sides. The box must be finished
    // before the points are moved into the closure.
    Bounds bounds{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Point& p : points)
        bounds = {std::min(bounds.x0, p.x), std::min(bounds.y0, p.y), std::max(bounds.x1, p.x),
                  std::max(bounds.y1, p.y)};
    return {[points = std::move(points)](Point p) {
                bool inside = false;
                for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const Point& a = points[i];
                    const Point& b = points[j];
                    // Each edge crossed to the right of p flips the result. Comparing with > on
                    // both ends counts a shared corner once and skips level edges, so b.y - a.y is
                    // not 0 in the division. For the triangle (0,0), (1,0), (0,1) and p = (0.25,
                    // 0.25), only the slanted edge, crossed at x = 0.75, flips it: inside.
                    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                        inside = !inside;
                }
                return inside;
            },
            bounds};
}

Shape RegularPolygon(Point centre, float radius, int sides, float degrees) {
    std::vector<Point> corners;
    // Four sides with `degrees` = 45 give an upright square; with 0 it stands on a corner.
    for (int i = 0; i < sides; ++i)
        corners.push_back(OnCircle(centre, radius, degrees + 360.0f * float(i) / float(sides)));
    return Polygon(std::move(corners));
}

Shape Star(Point centre, float outer, float inner, int points) {
    std::vector<Point> corners;
    // Tips and notches alternate: five points give ten corners 36 degrees apart, even ones at
    // `outer`.
    for (int i = 0; i < points * 2; ++i)
        corners.push_back(OnCircle(centre, i % 2 == 0 ? outer : inner, 180.0f * float(i) / float(points)));
    return Polygon(std::move(corners));
}

Shape Segment(Point a, Point b, float width) {
    const float half = width / 2.0f;
    return {[=](Point p) {
                const float abx = b.x - a.x, aby = b.y - a.y;
                const float lengthSquared = abx * abx + aby * aby;
                // t is the nearest spot on the stroke, and clamping it to the ends makes them
                // round. If a and b coincide, t stays 0 and the stroke becomes a dot of diameter
                // `width`.
                const float t = lengthSquared > 0.0f
                                    ? std::clamp(((p.x - a.x) * abx + (p.y - a.y) * aby) / lengthSquared, 0.0f, 1.0f)
                                    : 0.0f;
                return std::hypot(p.x - (a.x + t * abx), p.y - (a.y + t * aby)) <= half;
            },
            {std::min(a.x, b.x) - half, std::min(a.y, b.y) - half, std::max(a.x, b.x) + half,
             std::max(a.y, b.y) + half}};
}

Shape Intersect(Shape a, Shape b) {
    // For shapes that lie apart, the box can start past its end; any pixel that rounding still
    // admits fails the combined test.
    const Bounds bounds{std::max(a.bounds.x0, b.bounds.x0), std::max(a.bounds.y0, b.bounds.y0),
                        std::min(a.bounds.x1, b.bounds.x1), std::min(a.bounds.y1, b.bounds.y1)};
    return {[a = std::move(a.inside), b = std::move(b.inside)](Point p) { return a(p) && b(p); }, bounds};
}

}  // namespace spritegen
