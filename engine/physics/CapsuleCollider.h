#pragma once
/// A capsule collider around `center` (object local space) along local axis `direction`
/// (0 = X, 1 = Y, 2 = Z). `height` is the full length including both caps; a height below twice
/// the radius gives a sphere. Scale: the height by the axis's scale, the radius by the larger of
/// the two other axes' scales.
#include "engine/physics/CenteredCollider.h"

namespace engine {

class CapsuleCollider : public CenteredCollider {
public:
    float radius() const { return m_radius; }
    void SetRadius(float radius);
    float height() const { return m_height; }
    void SetHeight(float height);
    int direction() const { return m_direction; }
    /// 0, 1 or 2; other values are logged and ignored.
    void SetDirection(int direction);

    static void Reflect(TypeBuilder<CapsuleCollider>& type);

protected:
    ColliderShape ScaledShape(const Vec3& scale) const override;

private:
    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_direction = 1;
};

}  // namespace engine
