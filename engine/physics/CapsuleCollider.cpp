/*
 * Stores an unscaled radius, a full height and an axis index, and turns them into a CapsuleShape
 * when asked. The index must stay within 0 to 2 because ScaledShape uses it on the scale vector,
 * so both the content reader and SetDirection keep the old value when given another.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& type) {
    ReflectCentered(type);
    type.Field("radius", &CapsuleCollider::m_radius)
        .Field("height", &CapsuleCollider::m_height)
        .Custom("direction", [](CapsuleCollider& capsule, const Json& value, ReadContext& context) {
            // Read into a copy, so that a failed read or a bad value leaves the member unchanged.
            int direction = capsule.m_direction;
            if (!FieldCodec<int>::Read(value, direction, context)) return;
            if (direction < 0 || direction > 2) {
                context.Error("capsule direction must be 0 (X), 1 (Y) or 2 (Z), got " + std::to_string(direction));
                return;
            }
            capsule.m_direction = direction;
        });
}
TROMBLE_COMPONENT(CapsuleCollider);

void CapsuleCollider::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    m_height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    if (direction < 0 || direction > 2) {
        Log::Error("CapsuleCollider on '" + name() + "': direction " + std::to_string(direction) +
                   " is not 0 (X), 1 (Y) or 2 (Z); ignored");
        return;
    }
    m_direction = direction;
    ShapeChanged();
}

ColliderShape CapsuleCollider::ScaledShape(const Vec3& scale) const {
    // The modulo picks the two axes across the capsule. Along Y with scale (1, 3, 2) these are Z
    // and X, so `across` is 2: radius 0.5 becomes 1 and height 2 becomes 6.
    const float across = std::max(scale[(m_direction + 1) % 3], scale[(m_direction + 2) % 3]);
    return CapsuleShape{m_radius * across, m_height * scale[m_direction], m_direction};
}

}  // namespace engine
