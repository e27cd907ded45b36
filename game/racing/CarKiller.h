#pragma once
/// A hazard car in a walking level: released, driving its clip through the scene, when the
/// player enters its trigger volume; put back and re-armed when the player is revived.
///
/// Rules:
/// - Enabled: stores its own position as `m_startPos` and listens to the revive.
/// - A collider tagged "Player" entering its trigger: the car object is activated and the clip
///   player plays its default clip. Any contact hazard belongs to the car object's components.
/// - Revive: the car object is deactivated, this object goes back to `m_startPos` and the clip
///   stops, so the trigger can release the car again.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Subscription.h"

namespace engine {
class Animation;
}

namespace tromble {

class CarKiller : public engine::Component {
public:
    /// Drives the car.
    engine::Ref<engine::Animation> m_carKillerAnim;
    /// The car object, inactive until released.
    engine::Ref<engine::GameObject> m_car;

    // Runtime state.
    engine::Vec3 m_startPos{0.0f};

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<CarKiller>& type);

private:
    void Rearm();

    engine::Subscription m_reviveSubscription;
};

}  // namespace tromble
