/*
 * Steps through a list of trigger events in a single coroutine, firing each one and waiting out
 * its time before the next. `Trigger` starts a pass, and a looping pass ends by calling `Trigger`
 * again. `m_activated` separates the first firing from later ones, and `m_sequenceRoutine` holds
 * the newest pass so that it can be stopped.
 */
#include "game/level/TriggerEventSequence.h"

#include "engine/physics/Collider.h"
#include "game/camera/CameraEventSequence.h"
#include "game/core/GameManager.h"
#include "game/level/LevelRun.h"
#include "game/level/TriggerEvent.h"
#include "game/level/TriggerableObject.h"

namespace tromble {

void TriggerEventSequence::SequenceItem::Reflect(engine::FieldList<SequenceItem>& fields) {
    fields.Field("TriggerEvent", &SequenceItem::TriggerEvent).Field("ActiveTime", &SequenceItem::ActiveTime);
}

void TriggerEventSequence::Reflect(engine::TypeBuilder<TriggerEventSequence>& type) {
    type.Field("m_rewindOnRevive", &TriggerEventSequence::m_rewindOnRevive)
        .Field("m_cameraSequence", &TriggerEventSequence::m_cameraSequence)
        .Field("m_triggerableByPlayer", &TriggerEventSequence::m_triggerableByPlayer)
        .Field("m_triggerableObjectIdentifiers", &TriggerEventSequence::m_triggerableObjectIdentifiers)
        .Field("m_initialTrigger", &TriggerEventSequence::m_initialTrigger)
        .Field("m_delayBeforeSequenceStart", &TriggerEventSequence::m_delayBeforeSequenceStart)
        .Field("m_sequence", &TriggerEventSequence::m_sequence)
        .Field("m_loop", &TriggerEventSequence::m_loop);
    type.Operation("Trigger", &TriggerEventSequence::Trigger)
        .Operation("StopSequence", &TriggerEventSequence::StopSequence);
}
TROMBLE_COMPONENT(TriggerEventSequence);

void TriggerEventSequence::OnEnable() {
    if (m_rewindOnRevive) m_reviveSubscription = GameManager::OnRevive.Subscribe([this] { OnRevive(); });
}

void TriggerEventSequence::OnDisable() { m_reviveSubscription.Reset(); }

void TriggerEventSequence::OnTriggerEnter(engine::Collider& other) {
    // The activation test guards volume entries alone; a direct `Trigger` call while activated
    // starts another pass.
    if (!m_activated && ShouldTrigger(other.gameObject())) Trigger();
}

bool TriggerEventSequence::ShouldTrigger(const engine::GameObject& object) const {
    if (m_triggerableByPlayer && object.CompareTag(LevelRun::PlayerTag)) return true;
    return TriggerableObject::IsAccepted(object, m_triggerableObjectIdentifiers);
}

void TriggerEventSequence::Trigger() {
    // Loop passes arrive with `m_activated` already set, so they skip the initial trigger and the
    // camera sequence.
    if (!m_activated) {
        if (TriggerEvent* initial = m_initialTrigger.Get()) initial->Trigger();
        if (CameraEventSequence* sequence = m_cameraSequence.Get()) sequence->Activate();
    }
    m_activated = true;
    m_sequenceRoutine = StartCoroutine(StepsRoutine());
}

// `m_activated` stays set, so entering the volume does not restart a stopped sequence until a
// revive clears it. The loop flag is not restored then, so later firings run a single pass.
void TriggerEventSequence::StopSequence() {
    StopCoroutine(m_sequenceRoutine);
    m_loop = false;
}

void TriggerEventSequence::OnRevive() {
    m_activated = false;
    StopCoroutine(m_sequenceRoutine);
}

engine::Routine TriggerEventSequence::StepsRoutine() {
    co_await engine::WaitForSeconds(m_delayBeforeSequenceStart);
    for (std::size_t step = 0; step < m_sequence.size(); ++step) {
        // The reference is copied so that the same trigger is fired and later reverted, across the
        // wait between them.
        const engine::Ref<TriggerEvent> trigger = m_sequence[step].TriggerEvent;
        if (trigger) trigger->Trigger();
        co_await engine::WaitForSeconds(m_sequence[step].ActiveTime);
        // A spent one-shot trigger ignores the call to fire, yet its step still takes `ActiveTime`
        // and may still revert it.
        if (trigger && trigger->m_revertAfter) trigger->Revert();
        co_await engine::NextFrame();
    }
    // Cleared before the loop call, so the next pass begins without the initial delay. A revive
    // does not bring the delay back.
    m_delayBeforeSequenceStart = 0.0f;
    if (m_loop) Trigger();
}

}  // namespace tromble
