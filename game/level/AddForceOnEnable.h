#pragma once
/// Gives a rigid body an impulse each time the component is enabled: `m_forceStrength` times
/// either a random vector (each component uniform in [-1, 1], not normalised) or
/// `m_forceDirection` taken from the object's own axes into world axes.
#include "engine/physics/Rigidbody.h"

namespace tromble {

class AddForceOnEnable : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> m_rigidBody;
    bool m_AddRandomForce = false;
    float m_forceStrength = 0.0f;
    /// In the object's own axes.
    engine::Vec3 m_forceDirection{0.0f};

    void OnEnable() override;
    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<AddForceOnEnable>& type);
};

}  // namespace tromble
