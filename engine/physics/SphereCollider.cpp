/*
 * Turns a radius into the sphere shape used for collision, scaled by the largest axis: radius 0.5
 * at scale (1, 3, 2) gives 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

namespace engine {

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& type) {
    ReflectCentered(type);
    type.Field("radius", &SphereCollider::m_radius);
}
TROMBLE_COMPONENT(SphereCollider);

void SphereCollider::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::ScaledShape(const Vec3& scale) const {
    return SphereShape{m_radius * std::max({scale.x, scale.y, scale.z})};
}

}  // namespace engine
