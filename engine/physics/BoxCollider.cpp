/*
 * Keeps the size unscaled and multiplies it per axis on request: size (1, 2, 1) at scale (3, 1, 1)
 * gives (3, 2, 1).
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& type) {
    ReflectCentered(type);
    type.Field("size", &BoxCollider::m_size);
}
TROMBLE_COMPONENT(BoxCollider);

void BoxCollider::SetSize(const Vec3& size) {
    m_size = size;
    ShapeChanged();
}

ColliderShape BoxCollider::ScaledShape(const Vec3& scale) const { return BoxShape{m_size * scale}; }

}  // namespace engine
