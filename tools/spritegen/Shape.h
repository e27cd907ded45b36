#pragma once
// Filled regions of the unit square an icon is drawn in (x right, y down, 0 to 1): an inside
// test and a box that holds the region, so painting only visits the pixels it may cover.
#include <functional>
#include <vector>

namespace spritegen {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

struct Bounds {
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
};

struct Shape {
    std::function<bool(Point)> inside;
    Bounds bounds;
};

Shape Circle(Point centre, float radius);
/// An ellipse with radii `rx`, `ry`, turned clockwise by `degrees`.
Shape Ellipse(Point centre, float rx, float ry, float degrees = 0.0f);
/// The band between two radii.
Shape Ring(Point centre, float inner, float outer);
/// An axis-aligned box from `min` to `max` with corners rounded by `corner`.
Shape Box(Point min, Point max, float corner = 0.0f);
/// A polygon through `points` in order (even-odd rule, so any winding works).
Shape Polygon(std::vector<Point> points);
/// A regular polygon with `sides` corners at `radius`, the first one `degrees` clockwise from up.
Shape RegularPolygon(Point centre, float radius, int sides, float degrees = 0.0f);
/// A star with `points` tips at `outer` and notches at `inner`, one tip straight up.
Shape Star(Point centre, float outer, float inner, int points);
/// A straight stroke of `width` from `a` to `b` with round ends.
Shape Segment(Point a, Point b, float width);
/// Where both shapes are.
Shape Intersect(Shape a, Shape b);

}  // namespace spritegen
