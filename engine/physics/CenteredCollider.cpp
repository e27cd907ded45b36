/*
 * Stores the local centre and reports each SetCenter through ShapeChanged.
 */
#include "engine/physics/CenteredCollider.h"

namespace engine {

void CenteredCollider::SetCenter(const Vec3& center) {
    m_center = center;
    ShapeChanged();
}

}  // namespace engine
