#pragma once
/// Sends its rigid body flying and spinning when it hits anything that is not ground: a force
/// of 250 up the world vertical over the next step and a spin-up of 10000 about the world
/// forward axis.
#include "engine/physics/Rigidbody.h"

namespace tromble {

class AddAngularForceOnCollision : public engine::Component {
public:
    /// Upward force of a hit (continuous-force mode).
    static constexpr float UpwardForce = 250.0f;
    /// Angular acceleration of a hit about the world forward axis (acceleration mode).
    static constexpr float Torque = 10000.0f;

    /// Its own rigid body, found when it starts.
    engine::Ref<engine::Rigidbody> m_rb;

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace tromble
