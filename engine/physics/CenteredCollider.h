#pragma once
/// A collider whose shape sits around a `center` point in the object's local space (boxes,
/// spheres, capsules).
#include "engine/physics/Collider.h"

namespace engine {

class CenteredCollider : public Collider {
public:
    Vec3 center() const { return m_center; }
    void SetCenter(const Vec3& center);

protected:
    Vec3 LocalCenter() const override { return m_center; }
    /// Declares the collider fields plus "center".
    template <class T>
    static void ReflectCentered(TypeBuilder<T>& type) {
        ReflectCollider(type);
        type.Field("center", &CenteredCollider::m_center);
    }

private:
    Vec3 m_center{0.0f};
};

}  // namespace engine
