/*
 * Turns control points into cubic pieces and measures them, so that a path can be addressed by
 * distance instead of curve parameter. SetPoints cleans the points, then builds the segments, the
 * length table and the sample boxes, in that order because each step reads the one before.
 * Evaluate and Tangent go from fraction to distance to curve parameter through the table. Project
 * goes the other way: nearest chord between samples, then a search on the curve, then back to a
 * fraction.
 */
#include "engine/spline/SplinePath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

/// Arc-length samples per segment: the length table is exact to well under a millimetre for
/// the paths levels use, and projection starts from these samples.
constexpr int kSamplesPerSegment = 32;
// How much the boxes around a segment's samples grow: absolute, and relative to the coordinates.
constexpr float kBoxMargin = 1e-4f;
// Each round keeps 0.618 of the bracket: from the widest one Project passes, 2/32 of a segment, 24
// rounds leave about 6e-7 of the parameter, close to what a float resolves.
constexpr int kRefineIterations = 24;
constexpr float kSamePointEpsilon = 1e-5f;

bool SamePoint(const Vec3& a, const Vec3& b) { return glm::distance(a, b) < kSamePointEpsilon; }

std::vector<Vec3> DropRepeats(std::vector<Vec3> points, bool closed) {
    // std::unique leaves a tail that erase removes. Repeats must go because KnotTangent divides by
    // the interval between neighbours.
    points.erase(std::unique(points.begin(), points.end(), SamePoint), points.end());
    if (closed && points.size() > 1 && SamePoint(points.front(), points.back())) {
        points.pop_back();
    }
    return points;
}

/// Knot interval of the centripetal parameterisation: the square root of the chord length.
float Knot(const Vec3& a, const Vec3& b) { return std::sqrt(glm::distance(a, b)); }

/// Tangent at p1 of the centripetal Catmull-Rom through p0, p1, p2 with knot intervals k0
/// (p0 to p1) and k1 (p1 to p2), times `scale`: the knot interval of the segment it serves, so
/// that it is the Hermite tangent for that segment's parameter u in [0, 1].
Vec3 KnotTangent(const Vec3& p0, const Vec3& p1, const Vec3& p2, float k0, float k1, float scale) {
    // For points 0, 1 and 5 on a line the intervals are 1 and 2, so the sum is 1 - 5/3 + 2 = 1.33;
    // scaled by 2 for the segment after p1 it gives 2.67.
    return ((p1 - p0) / k0 - (p2 - p0) / (k0 + k1) + (p2 - p1) / k1) * scale;
}

}  // namespace

SplinePath::SplinePath(std::vector<Vec3> points, bool closed) { SetPoints(std::move(points), closed); }

bool SplinePath::SetPoints(std::vector<Vec3> points, bool closed) {
    const size_t given = points.size();
    m_points = DropRepeats(std::move(points), closed);
    m_closed = closed;
    if (m_closed && m_points.size() == 2) {
        Log::Warning("SplinePath: a loop needs three distinct points; this one stays open");
        m_closed = false;
    }
    m_segments.clear();
    m_arc.clear();
    m_samples.clear();
    m_sampleBoxes.clear();
    m_length = 0.0f;
    // The old tables are already cleared here, so a refused call does not keep the former path:
    // Length() is 0 and Evaluate gives the one point left, or zero.
    if (!IsValid()) {
        Log::Error("SplinePath: needs at least 2 distinct points, got " + std::to_string(m_points.size()) + " of " +
                   std::to_string(given));
        return false;
    }
    BuildSegments();
    BuildArcTable();
    return true;
}

void SplinePath::BuildSegments() {
    const int n = static_cast<int>(m_points.size());
    const int count = m_closed ? n : n - 1;
    // Open paths continue past their ends by mirroring the neighbouring point.
    auto point = [&](int i) {
        if (m_closed) {
            // The added n keeps negative indices in range: with n = 4, index -1 gives (-1 + 4) % 4
            // = 3.
            return m_points[static_cast<size_t>((i % n + n) % n)];
        }
        if (i < 0) {
            return 2.0f * m_points[0] - m_points[1];
        }
        if (i >= n) {
            return 2.0f * m_points[static_cast<size_t>(n - 1)] - m_points[static_cast<size_t>(n - 2)];
        }
        return m_points[static_cast<size_t>(i)];
    };
    for (int i = 0; i < count; ++i) {
        const Vec3 p0 = point(i - 1);
        const Vec3 p1 = point(i);
        const Vec3 p2 = point(i + 1);
        const Vec3 p3 = point(i + 2);
        // KnotTangent divides by the intervals, so the two that can reach a mirrored end point get
        // a floor above zero.
        const float k0 = std::max(Knot(p0, p1), kSamePointEpsilon);
        const float k1 = Knot(p1, p2);
        const float k2 = std::max(Knot(p2, p3), kSamePointEpsilon);
        const Vec3 m1 = KnotTangent(p0, p1, p2, k0, k1, k1);
        // Scaled by k1 like m1, since both serve this segment. The next segment scales the tangent
        // at p2 by its own interval, so across the join the direction carries on while the length
        // may change.
        const Vec3 m2 = KnotTangent(p1, p2, p3, k1, k2, k1);
        Segment s;
        s.d = p1;
        s.c = m1;
        // a and b follow from p(1) = p2 and p'(1) = m2, once d and c have fixed the start: a + b +
        // c + d adds up to p2.
        s.b = -3.0f * p1 - 2.0f * m1 + 3.0f * p2 - m2;
        s.a = 2.0f * p1 + m1 - 2.0f * p2 + m2;
        m_segments.push_back(s);
    }
}

void SplinePath::BuildArcTable() {
    const int samples = static_cast<int>(m_segments.size()) * kSamplesPerSegment;
    m_arc.assign(static_cast<size_t>(samples) + 1, 0.0f);
    m_samples.assign(static_cast<size_t>(samples) + 1, PointAt(0.0f));
    for (int i = 1; i <= samples; ++i) {
        // Sample 40 lies at parameter 40 / 32 = 1.25, a quarter into the second segment.
        const Vec3 current = PointAt(static_cast<float>(i) / kSamplesPerSegment);
        m_arc[static_cast<size_t>(i)] = m_arc[static_cast<size_t>(i - 1)] +
                                        glm::distance(m_samples[static_cast<size_t>(i - 1)], current);
        m_samples[static_cast<size_t>(i)] = current;
    }
    m_length = m_arc.back();
    BuildSampleBoxes();
}

void SplinePath::BuildSampleBoxes() {
    m_sampleBoxes.clear();
    for (size_t first = 0; first + 1 < m_samples.size(); first += kSamplesPerSegment) {
        // Neighbouring boxes share a sample: the first holds 0 to 32 and the second 32 to 64,
        // because the chord after sample 31 ends at sample 32.
        const size_t last = std::min(first + kSamplesPerSegment, m_samples.size() - 1);
        SampleBox box{m_samples[first], m_samples[first]};
        for (size_t i = first + 1; i <= last; ++i) {
            box.min = glm::min(box.min, m_samples[i]);
            box.max = glm::max(box.max, m_samples[i]);
        }
        // The relative part matters far from the origin, where floats are coarser: an axis running
        // from 990 to 1000 grows by 0.0001 + 1990 x 0.0001 = 0.1991 at each end.
        const Vec3 margin = Vec3(kBoxMargin) + (glm::abs(box.min) + glm::abs(box.max)) * kBoxMargin;
        m_sampleBoxes.push_back(SampleBox{box.min - margin, box.max + margin});
    }
}

Vec3 SplinePath::PointAt(float parameter) const {
    const int last = static_cast<int>(m_segments.size()) - 1;
    // The end of a 3-segment path is parameter 3, which clamps to segment 2 with u = 1, its last
    // point.
    const int index = std::clamp(static_cast<int>(std::floor(parameter)), 0, last);
    return m_segments[static_cast<size_t>(index)].Point(parameter - static_cast<float>(index));
}

Vec3 SplinePath::DerivativeAt(float parameter) const {
    const int last = static_cast<int>(m_segments.size()) - 1;
    const int index = std::clamp(static_cast<int>(std::floor(parameter)), 0, last);
    return m_segments[static_cast<size_t>(index)].Derivative(parameter - static_cast<float>(index));
}

float SplinePath::WrapFraction(float fraction) const {
    if (!std::isfinite(fraction)) {
        return 0.0f;
    }
    if (m_closed) {
        // -0.25 becomes 0.75, and 1 becomes 0, the same point on a loop.
        return fraction - std::floor(fraction);
    }
    return std::clamp(fraction, 0.0f, 1.0f);
}

float SplinePath::ParameterAtDistance(float distance) const {
    // Finds the chord that holds the distance, then goes linearly along it. With m_arc starting 0,
    // 1, 3, a distance of 2 gives upper = 2 and within = 0.5, so the parameter is 1.5 / 32. At the
    // full length upper_bound returns the end, and the clamp brings it back to the last chord.
    const auto it = std::upper_bound(m_arc.begin(), m_arc.end(), distance);
    const size_t upper = std::clamp<size_t>(static_cast<size_t>(it - m_arc.begin()), 1, m_arc.size() - 1);
    const float from = m_arc[upper - 1];
    const float span = m_arc[upper] - from;
    const float within = span > 0.0f ? std::clamp((distance - from) / span, 0.0f, 1.0f) : 0.0f;
    return (static_cast<float>(upper - 1) + within) / kSamplesPerSegment;
}

float SplinePath::DistanceAtParameter(float parameter) const {
    const float scaled = parameter * kSamplesPerSegment;
    const size_t last = m_arc.size() - 1;
    // Stops at last - 1 so that index + 1 exists; at the path's end within is then 1.
    const size_t index = std::min(static_cast<size_t>(std::max(0.0f, std::floor(scaled))), last - 1);
    const float within = std::clamp(scaled - static_cast<float>(index), 0.0f, 1.0f);
    return m_arc[index] + (m_arc[index + 1] - m_arc[index]) * within;
}

Vec3 SplinePath::Evaluate(float fraction) const {
    if (!IsValid()) {
        return m_points.empty() ? Vec3(0.0f) : m_points.front();
    }
    return PointAt(ParameterAtDistance(WrapFraction(fraction) * m_length));
}

Vec3 SplinePath::Tangent(float fraction) const {
    if (!IsValid()) {
        return Vectors::Forward;
    }
    const Vec3 derivative = DerivativeAt(ParameterAtDistance(WrapFraction(fraction) * m_length));
    const float length = glm::length(derivative);
    // A derivative near zero has no usable direction, and dividing by a zero length would give
    // NaN.
    return length > 1e-6f ? derivative / length : Vectors::Forward;
}

/// Golden-section search for the parameter in [low, high] nearest to `position`.
float SplinePath::RefineNearest(const Vec3& position, float low, float high) const {
    constexpr float kInvPhi = 0.6180339887f;
    auto distance2 = [&](float p) {
        const Vec3 d = PointAt(p) - position;
        return glm::dot(d, d);
    };
    // The probes sit at 0.382 and 0.618 of the bracket. When one end is cut off, the probe left
    // inside already has the right place in the smaller bracket, so each round measures only one
    // new distance. This relies on the bracket holding a single minimum.
    float x1 = high - kInvPhi * (high - low);
    float x2 = low + kInvPhi * (high - low);
    float f1 = distance2(x1);
    float f2 = distance2(x2);
    for (int i = 0; i < kRefineIterations; ++i) {
        if (f1 < f2) {
            high = x2;
            x2 = x1;
            f2 = f1;
            x1 = high - kInvPhi * (high - low);
            f1 = distance2(x1);
        } else {
            low = x1;
            x1 = x2;
            f1 = f2;
            x2 = low + kInvPhi * (high - low);
            f2 = distance2(x2);
        }
    }
    return 0.5f * (low + high);
}

float SplinePath::ChordDistance2(int index, const Vec3& position, float& t) const {
    const Vec3& from = m_samples[static_cast<size_t>(index)];
    const Vec3 chord = m_samples[static_cast<size_t>(index) + 1] - from;
    const float length2 = glm::dot(chord, chord);
    // The foot of the perpendicular, held to the chord's ends; a chord of zero length counts as
    // its first point.
    t = length2 > 0.0f ? std::clamp(glm::dot(position - from, chord) / length2, 0.0f, 1.0f) : 0.0f;
    const Vec3 d = from + chord * t - position;
    return glm::dot(d, d);
}

float SplinePath::SegmentDistance2(float fraction, const Vec3& position) const {
    const int last = static_cast<int>(m_segments.size()) - 1;
    const int segment = std::clamp(static_cast<int>(ParameterAtDistance(fraction * m_length)), 0, last);
    float nearest = std::numeric_limits<float>::max();
    float t = 0.0f;
    for (int i = segment * kSamplesPerSegment; i < (segment + 1) * kSamplesPerSegment; ++i)
        nearest = std::min(nearest, ChordDistance2(i, position, t));
    return nearest;
}

float SplinePath::Project(const Vec3& position, float near) const {
    if (!IsValid() || m_length <= 0.0f) {
        return 0.0f;
    }
    // Coarse: the nearest chord of the sample polyline, the first one in path order on a tie.
    // A segment whose box lies farther than a chord already measured (the best so far, or one
    // near the hint) holds nothing nearer and is passed over.
    const float bound = near >= 0.0f && near <= 1.0f ? SegmentDistance2(near, position)
                                                     : std::numeric_limits<float>::max();
    const int samples = static_cast<int>(m_arc.size()) - 1;
    float best = 0.0f;
    float bestDistance2 = std::numeric_limits<float>::max();
    for (int i = 0; i < samples; ++i) {
        if (i % kSamplesPerSegment == 0) {
            const SampleBox& box = m_sampleBoxes[static_cast<size_t>(i / kSamplesPerSegment)];
            const Vec3 outside = position - glm::clamp(position, box.min, box.max);
            const float boxDistance2 = glm::dot(outside, outside);
            // The tests differ on a tie: a box as far as the best chord cannot improve on it, but
            // bound may belong to a chord not yet visited, so a box exactly that far must still be
            // searched.
            if (boxDistance2 >= bestDistance2 || boxDistance2 > bound) {
                i += kSamplesPerSegment - 1;
                continue;
            }
        }
        float t = 0.0f;
        const float distance2 = ChordDistance2(i, position, t);
        if (distance2 < bestDistance2) {
            bestDistance2 = distance2;
            best = (static_cast<float>(i) + t) / kSamplesPerSegment;
        }
    }
    // Fine: search the curve itself within one sample either side.
    const float step = 1.0f / kSamplesPerSegment;
    const float end = static_cast<float>(m_segments.size());
    const float refined = RefineNearest(position, std::max(0.0f, best - step), std::min(end, best + step));
    // refined counts segments, not length, so it goes back through the table first.
    const float fraction = DistanceAtParameter(refined) / m_length;
    // On a loop the end is the start, so 1 is given as 0.
    return m_closed && fraction >= 1.0f ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
}

}  // namespace engine
