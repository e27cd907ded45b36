#pragma once
/// A smooth path through authored control points (centripetal Catmull-Rom: it passes through
/// every point, and unlike the uniform kind never overshoots or loops between uneven points),
/// open or closed into a loop.
///
/// Rules:
/// - Positions along the path are fractions of its arc length: 0 is the first point, 1 the end
///   (for a loop, back at the first point). Equal steps of fraction are equal distances, so a
///   follower moving at a constant fraction rate moves at a constant speed.
/// - Open paths clamp fractions to [0, 1]; loops wrap them (1.25 is 0.25).
/// - Consecutive repeated points are dropped, and so is a loop's last point when it repeats
///   the first. A path needs two distinct points; fewer logs an error and gives an empty path.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SplinePath {
public:
    SplinePath() = default;
    /// Same as SetPoints().
    explicit SplinePath(std::vector<Vec3> points, bool closed = false);

    /// Replaces the control points (world units). Returns false, with an error, when fewer
    /// than two distinct points remain; a loop of two points logs a warning and stays open.
    bool SetPoints(std::vector<Vec3> points, bool closed = false);

    /// At least two distinct control points.
    bool IsValid() const { return m_points.size() >= 2; }
    bool IsClosed() const { return m_closed; }
    /// The control points in use (after dropping repeats).
    const std::vector<Vec3>& Points() const { return m_points; }
    /// Arc length of the whole path in world units.
    float Length() const { return m_length; }

    /// Point at `fraction` of the arc length. An empty path gives its only point or zero.
    Vec3 Evaluate(float fraction) const;
    /// Unit direction of travel at `fraction` (+Z for an empty path).
    Vec3 Tangent(float fraction) const;
    /// Fraction of the path point nearest to `position` (in [0, 1); 0 for an empty path).
    /// Searches the whole path coarsely, then refines around the best candidate. `near`, a
    /// fraction the answer is likely close to (the last one of a moving point), only speeds the
    /// search: the answer is the same without it.
    float Project(const Vec3& position, float near = -1.0f) const;

private:
    /// One cubic piece between two control points: p(u) = ((a u + b) u + c) u + d, u in [0, 1].
    struct Segment {
        Vec3 a, b, c, d;
        Vec3 Point(float u) const { return ((a * u + b) * u + c) * u + d; }
        Vec3 Derivative(float u) const { return (3.0f * a * u + 2.0f * b) * u + c; }
    };

    void BuildSegments();
    void BuildArcTable();
    void BuildSampleBoxes();
    /// Squared distance from `position` to the chord after sample `index`, and where on it.
    float ChordDistance2(int index, const Vec3& position, float& t) const;
    /// The least squared chord distance within the segment at `fraction`.
    float SegmentDistance2(float fraction, const Vec3& position) const;
    float WrapFraction(float fraction) const;
    /// Curve parameter (segment index + u) at an arc-length distance.
    float ParameterAtDistance(float distance) const;
    float DistanceAtParameter(float parameter) const;
    Vec3 PointAt(float parameter) const;
    Vec3 DerivativeAt(float parameter) const;
    float RefineNearest(const Vec3& position, float low, float high) const;

    std::vector<Vec3> m_points;
    bool m_closed = false;
    std::vector<Segment> m_segments;
    std::vector<float> m_arc;     // cumulative length at each sample, evenly spaced in parameter
    std::vector<Vec3> m_samples;  // the curve's point at each sample: the polyline Project walks
    /// Corners of a box holding one segment's samples, grown a little beyond float rounding, so
    /// that Project skips segments that cannot hold a nearer point.
    struct SampleBox {
        Vec3 min, max;
    };
    std::vector<SampleBox> m_sampleBoxes;
    float m_length = 0.0f;
};

}  // namespace engine
