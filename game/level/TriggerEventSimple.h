#pragma once
/// A light trigger volume that only fires one custom event list (and optionally a camera
/// sequence), with optional extra requirements for the player.
///
/// Rules:
/// - When it starts, the collider on its object becomes a trigger volume.
/// - Nothing sets it off unless the run is `Ingame`. The player (if `m_triggerableByPlayer`)
///   sets it off when it has no requirements or they hold (`CustomRequirements::CanTrigger`);
///   other objects by the TriggerableObject identifier test.
/// - `Trigger()`: a one-shot trigger that fired does nothing; else camera sequence, the player's
///   forced move stopped (`m_stopPlayerOnTrigger`), the custom events fired at once, marked
///   activated, the player out of any hazard zone and re-parented to the ground under it.
#include <vector>

#include "engine/content/EventList.h"

namespace tromble {

class CameraEventSequence;
class CustomRequirements;

class TriggerEventSimple : public engine::Component {
public:
    bool m_allowMultipleRuns = false;
    bool m_stopPlayerOnTrigger = true;
    bool m_triggerableByPlayer = true;
    std::vector<int> m_triggerableObjectIdentifiers;
    engine::Ref<CustomRequirements> m_triggerRequirements;
    engine::EventList m_customEvents;
    engine::Ref<CameraEventSequence> m_cameraSequence;
    bool m_activated = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    bool WantsUpdates() const override { return false; }

    /// Whether `object` entering sets the trigger off; may restart the requirements' timer.
    bool ShouldTrigger(const engine::GameObject& object);
    void Trigger();
    void StartCustomEvents() { m_customEvents.Invoke(); }

    static void Reflect(engine::TypeBuilder<TriggerEventSimple>& type);
};

}  // namespace tromble
