#pragma once
/// A sphere collider of `radius` around `center` (object local space). A non-uniform scale uses
/// its largest axis.
#include "engine/physics/CenteredCollider.h"

namespace engine {

class SphereCollider : public CenteredCollider {
public:
    float radius() const { return m_radius; }
    void SetRadius(float radius);

    static void Reflect(TypeBuilder<SphereCollider>& type);

protected:
    ColliderShape ScaledShape(const Vec3& scale) const override;

private:
    float m_radius = 0.5f;
};

}  // namespace engine
