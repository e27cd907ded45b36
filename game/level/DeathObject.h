#pragma once
/// A deadly trigger volume: the player entering it while it is active dies with
/// `m_causeOfDeath`, the catalogue's `Audio_DramaticEvent01` plays flat and the camera shakes.
/// Nothing is killed once the level has ended.
#include "engine/content/TypeRegistry.h"
#include "game/camera/CameraShakeValues.h"
#include "game/player/DeathCause.h"

namespace tromble {

class DeathObject : public engine::Component {
public:
    DeathCause m_causeOfDeath = DeathCause::NotOnGround;
    /// Shake played on a kill.
    CameraShakeValues m_cameraShakeValues;
    /// Whether it kills (runtime).
    bool m_active = true;

    void OnTriggerEnter(engine::Collider& other) override;
    bool WantsUpdates() const override { return false; }

    /// Stops it from killing.
    void Disable();
    /// Kills the player unless the level has ended.
    void Die();

    static void Reflect(engine::TypeBuilder<DeathObject>& type);
};

}  // namespace tromble
