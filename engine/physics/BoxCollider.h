#pragma once
/// A box collider: `size` (full edge lengths) around `center`, both in the object's local space.
#include "engine/physics/CenteredCollider.h"

namespace engine {

class BoxCollider : public CenteredCollider {
public:
    Vec3 size() const { return m_size; }
    /// Full edge lengths, > 0 on every axis (others are logged and made positive).
    void SetSize(const Vec3& size);

    static void Reflect(TypeBuilder<BoxCollider>& type);

protected:
    ColliderShape ScaledShape(const Vec3& scale) const override;

private:
    Vec3 m_size{1.0f};
};

}  // namespace engine
