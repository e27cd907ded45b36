#pragma once
/// Tracks how far along a Spline a target is: the fraction of the path point nearest to the
/// target's position (lap progress along a track).
///
/// Rules:
/// - The path is `spline` (or the Spline on this object or a parent, looked up on awake); the
///   target is `target`, or this object's own transform when unset.
/// - `percent()` is always current: it is worked out again whenever the target or the path has
///   moved since the last call, so reading it each frame costs one projection per frame.
/// - Without a path it reads 0.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"

namespace engine {

class SplineProjector : public Component {
public:
    Ref<Spline> spline;
    Ref<Transform> target;

    void Awake() override;
    bool WantsUpdates() const override { return false; }

    /// Fraction of the path nearest to the target, in [0, 1] ([0, 1) on a loop).
    float percent() const;
    /// The nearest path point itself, in world space.
    Vec3 ProjectedPosition() const;

    static void Reflect(TypeBuilder<SplineProjector>& type);

private:
    void Refresh() const;

    mutable float m_percent = 0.0f;
    mutable Vec3 m_projectedFrom{0.0f};
    mutable std::uint64_t m_pathVersion = 0;
};

}  // namespace engine
