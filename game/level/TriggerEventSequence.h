#pragma once
/// A trigger volume that fires trigger events one after another, each step lasting its own
/// time, optionally over and over.
///
/// Rules:
/// - The player (if `m_triggerableByPlayer`) or an accepted TriggerableObject entering the
///   volume starts it while it is not activated. Unlike TriggerEvent the run's state is not
///   checked.
/// - The first firing fires `m_initialTrigger` and the camera sequence; every firing starts a
///   step routine: wait `m_delayBeforeSequenceStart`, then per step fire its trigger (which keeps
///   its own one-shot rule), wait `ActiveTime`, revert the trigger when it says
///   `m_revertAfter`, wait one frame. After a full pass the start delay becomes 0 and a looping
///   sequence fires again.
/// - A revive (with `m_rewindOnRevive`, while enabled) clears `m_activated` and stops the routine
///   started last, so the next entry starts from the first step. `StopSequence()` stops it and
///   ends the loop.
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace tromble {

class CameraEventSequence;
class TriggerEvent;

class TriggerEventSequence : public engine::Component {
public:
    struct SequenceItem {
        engine::Ref<tromble::TriggerEvent> TriggerEvent;
        /// Seconds the step lasts.
        float ActiveTime = 0.0f;

        static void Reflect(engine::FieldList<SequenceItem>& fields);
    };

    bool m_rewindOnRevive = true;
    engine::Ref<CameraEventSequence> m_cameraSequence;
    bool m_triggerableByPlayer = true;
    std::vector<int> m_triggerableObjectIdentifiers;
    engine::Ref<TriggerEvent> m_initialTrigger;
    /// Wait before the first step; 0 once the steps have run through once.
    float m_delayBeforeSequenceStart = 0.0f;
    std::vector<SequenceItem> m_sequence;
    bool m_loop = false;
    bool m_activated = false;
    engine::RoutineHandle m_sequenceRoutine;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    bool WantsUpdates() const override { return false; }

    bool ShouldTrigger(const engine::GameObject& object) const;
    void Trigger();
    /// Stops the running steps and ends the loop.
    void StopSequence();

    static void Reflect(engine::TypeBuilder<TriggerEventSequence>& type);

private:
    engine::Routine StepsRoutine();
    void OnRevive();

    engine::Subscription m_reviveSubscription;
};

}  // namespace tromble
