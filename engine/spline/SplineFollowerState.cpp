/*
 * Moves a path fraction by distance travelled over path length, and reads position and facing from
 * the SplinePath at that fraction.
 */
#include "engine/spline/SplineFollowerState.h"

#include <algorithm>
#include <cmath>

#include "engine/spline/SplinePath.h"

namespace engine {

bool SplineFollowerState::Advance(const SplinePath& path, float dt) {
    // Written as !(dt > 0) so that a NaN time is refused as well.
    if (!m_autoFollow || !(dt > 0.0f) || !path.IsValid() || path.Length() <= 0.0f) {
        return false;
    }
    const float next = m_fraction + m_speed * dt / path.Length();
    if (path.IsClosed()) {
        // Floor wraps both ways: 1.2 becomes 0.2 and -0.1 becomes 0.9.
        m_fraction = next - std::floor(next);
        return next >= 1.0f;
    }
    m_fraction = std::clamp(next, 0.0f, 1.0f);
    if (m_fraction >= 1.0f && !m_endReached) {
        m_endReached = true;
        return true;
    }
    return false;
}

void SplineFollowerState::SetFraction(float fraction) {
    // Clamp would let a NaN through, so non-finite input means the start.
    m_fraction = std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 0.0f;
    if (m_fraction < 1.0f) {
        m_endReached = false;
    }
}

Vec3 SplineFollowerState::Position(const SplinePath& path) const { return path.Evaluate(m_fraction); }

Quat SplineFollowerState::Rotation(const SplinePath& path) const { return LookRotation(path.Tangent(m_fraction)); }

}  // namespace engine
