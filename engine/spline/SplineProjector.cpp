/*
 * Caches the projected fraction with the position and path version it came from; both getters call
 * Refresh first, which projects again only when one of those has changed.
 */
#include "engine/spline/SplineProjector.h"

namespace engine {

void SplineProjector::Reflect(TypeBuilder<SplineProjector>& type) {
    type.Field("spline", &SplineProjector::spline).Field("target", &SplineProjector::target);
}
TROMBLE_COMPONENT(SplineProjector);

void SplineProjector::Awake() {
    if (!spline) spline = GetComponentInParent<Spline>();
}

void SplineProjector::Refresh() const {
    if (!spline) {
        m_percent = 0.0f;
        m_pathVersion = 0;
        return;
    }
    const Vec3 position = target ? target->position() : transform().position();
    const std::uint64_t version = spline->Version();
    if (version == m_pathVersion && position == m_projectedFrom) return;
    // The last fraction is a useful hint only while the path is the same; after a path change -1
    // is passed instead.
    m_percent = spline->Project(position, version == m_pathVersion ? m_percent : -1.0f);
    m_projectedFrom = position;
    m_pathVersion = version;
}

float SplineProjector::percent() const {
    Refresh();
    return m_percent;
}

Vec3 SplineProjector::ProjectedPosition() const {
    Refresh();
    return spline ? spline->EvaluatePosition(m_percent) : transform().position();
}

}  // namespace engine
