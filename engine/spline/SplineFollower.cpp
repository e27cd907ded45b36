/*
 * Moves an object along a spline. m_state holds the progress, set directly by SetPercent or
 * advanced by Update, and ApplyPose copies the resulting position and optional rotation to the
 * transform.
 */
#include "engine/spline/SplineFollower.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void SplineFollower::Reflect(TypeBuilder<SplineFollower>& type) {
    type.Field("spline", &SplineFollower::spline)
        .Field("autoFollow", &SplineFollower::autoFollow)
        .Field("followSpeed", &SplineFollower::followSpeed)
        .Field("startPercent", &SplineFollower::startPercent)
        .Field("followRotation", &SplineFollower::followRotation)
        .Field("onEndReached", &SplineFollower::onEndReached);
    type.Operation("SetPercent", &SplineFollower::SetPercent)
        .Operation("SetAutoFollow", &SplineFollower::SetAutoFollowFromContent);
}
TROMBLE_COMPONENT(SplineFollower);

void SplineFollower::Awake() {
    // A spline assigned beforehand wins over one found in the parents. The search must precede
    // SetPercent, which needs the spline to place the object.
    if (!spline) spline = GetComponentInParent<Spline>();
    SetPercent(startPercent);
}

void SplineFollower::SetPercent(float fraction) {
    m_state.SetFraction(fraction);
    ApplyPose();
}

void SplineFollower::ApplyPose() {
    // The fraction stays in m_state even when there is no valid path to pose on.
    if (!spline || !spline->Path().IsValid()) return;
    const SplinePath& path = spline->Path();
    transform().SetPosition(m_state.Position(path));
    if (followRotation) transform().SetRotation(m_state.Rotation(path));
}

void SplineFollower::Update() {
    if (!autoFollow || !spline) return;
    // Copied on each update, so changes to the public fields take effect while moving.
    m_state.SetSpeed(followSpeed);
    m_state.SetAutoFollow(autoFollow);
    const bool reachedEnd = m_state.Advance(spline->Path(), Time::DeltaTime());
    ApplyPose();
    // Raised after the pose is applied, so listeners find the object already moved.
    if (reachedEnd) onEndReached.Invoke();
}

}  // namespace engine
