#pragma once
/// A trigger volume that redirects rigid bodies: a collider entering it whose own object has a
/// rigid body (and is not in `m_ignoreObjects`) gets that body's velocity set to `m_velocity`.
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Math.h"

namespace tromble {

class ChangeVelocityOnArea : public engine::Component {
public:
    /// Units per second, world axes.
    engine::Vec3 m_velocity{0.0f};
    std::vector<engine::Ref<engine::GameObject>> m_ignoreObjects;

    void OnTriggerEnter(engine::Collider& other) override;
    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<ChangeVelocityOnArea>& type);
};

}  // namespace tromble
