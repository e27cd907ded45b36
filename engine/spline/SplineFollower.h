#pragma once
/// Moves its object along a Spline at a constant speed (world units per second of game time),
/// facing along the path, and reports reaching the end.
///
/// Rules:
/// - The path is `spline`, or when unset the Spline on this object or its nearest parent
///   (looked up when the follower awakes).
/// - Each Update with `autoFollow` on advances by `followSpeed` x scaled frame time and writes
///   the position (and, with `followRotation`, the rotation) to the object. With auto-follow
///   off the follower neither moves nor writes, so others may move the object.
/// - End of an open path: the follower stops there and `onEndReached` fires once, on the
///   frame it arrives; SetPercent below 1 re-arms it. On a loop it fires at each pass over the
///   start. Negative speeds run backwards without reports.
/// - The follower starts at `startPercent`, placed there when it awakes.
/// - Removing the component (Destroy) leaves the object where it is.
#include "engine/content/EventList.h"
#include "engine/content/TypeRegistry.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollowerState.h"

namespace engine {

class SplineFollower : public Component {
public:
    Ref<Spline> spline;
    bool autoFollow = true;
    /// World units per second along the path.
    float followSpeed = 1.0f;
    float startPercent = 0.0f;
    bool followRotation = true;
    /// Fired when the end is reached (authored calls, then code listeners).
    EventList onEndReached;

    void Awake() override;
    void Update() override;

    /// Jumps to `fraction` (clamped to [0, 1]) of the path and places the object there.
    void SetPercent(float fraction);
    /// Current fraction of the path.
    float percent() const { return m_state.Fraction(); }
    /// True from reaching the end of an open path until SetPercent moves back.
    bool endReached() const { return m_state.EndReached(); }

    static void Reflect(TypeBuilder<SplineFollower>& type);

private:
    void ApplyPose();
    void SetAutoFollowFromContent(bool follow) { autoFollow = follow; }

    SplineFollowerState m_state;
};

}  // namespace engine
