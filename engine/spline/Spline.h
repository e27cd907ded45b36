#pragma once
/// A path authored in a scene: control points in the object's local space (or its children's
/// positions, in order), open or closed into a loop, evaluated in world space.
///
/// Rules:
/// - With `useChildren` the control points are the child objects' positions in hierarchy
///   order (inactive children too); otherwise `points`, in the object's local space.
/// - The world-space path follows the object and its children: it is rebuilt whenever a
///   control point's world position (or `closed`) has changed since it was last asked for.
/// - Fractions are of arc length, as in SplinePath (0 start, 1 end; loops wrap).
/// - Fewer than two distinct points log one error per change and give an empty path.
#include <cstdint>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/spline/SplinePath.h"

namespace engine {

class Spline : public Component {
public:
    /// Control points in local space (used unless `useChildren`).
    std::vector<Vec3> points;
    bool useChildren = false;
    bool closed = false;

    bool WantsUpdates() const override { return false; }

    /// The path in world space, brought up to date first.
    const SplinePath& Path() const;
    /// Increases each time the world-space path is rebuilt.
    std::uint64_t Version() const;

    /// World position at `fraction` of the length.
    Vec3 EvaluatePosition(float fraction) const { return Path().Evaluate(fraction); }
    /// Unit direction of travel at `fraction`.
    Vec3 EvaluateDirection(float fraction) const { return Path().Tangent(fraction); }
    /// Fraction of the path point nearest to the world `position` (`near`: see SplinePath::Project).
    float Project(const Vec3& position, float near = -1.0f) const { return Path().Project(position, near); }
    /// Length in world units.
    float Length() const { return Path().Length(); }

    static void Reflect(TypeBuilder<Spline>& type);

private:
    std::vector<Vec3> WorldPoints() const;

    mutable SplinePath m_path;
    mutable std::vector<Vec3> m_builtFrom;
    mutable bool m_builtClosed = false;
    mutable std::uint64_t m_version = 0;
};

}  // namespace engine
