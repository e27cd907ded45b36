/*
 * Ties a controller asset to its GameObject: Awake builds the running state, enabling and
 * disabling register the component with the AnimationSystem, and Tick advances the state, samples
 * its pose, writes it and then calls the events passed. Until a state exists, triggers and Tick do
 * nothing.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimContent.h"
#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void Animator::Reflect(TypeBuilder<Animator>& type) {
    type.Field("controller", &Animator::controller);
    type.Operation("SetTrigger", &Animator::SetTrigger);
}
TROMBLE_COMPONENT(Animator);

void Animator::Awake() {
    if (controller && !m_state) m_state.emplace(controller, name());
}

void Animator::OnEnable() { World::Get().GetSystem<AnimationSystem>().Add(this); }
void Animator::OnDisable() { World::Get().GetSystem<AnimationSystem>().Remove(this); }

void Animator::SetTrigger(std::string triggerName) {
    if (!m_state) {
        Log::Warning("Animator on '" + name() + "' has no controller; trigger " + triggerName + " ignored");
        return;
    }
    m_state->SetTrigger(triggerName);
}

void Animator::ResetTrigger(const std::string& triggerName) {
    if (m_state) m_state->ResetTrigger(triggerName);
}

std::string Animator::CurrentState() const { return m_state ? m_state->CurrentState() : std::string(); }

void Animator::Tick(float deltaTime) {
    if (!m_state) return;
    std::vector<FiredEvent> events = m_state->Advance(deltaTime);
    m_writes.clear();
    m_state->Sample(m_writes);
    m_writer.Apply(gameObject(), m_writes);
    // An event's function may destroy this object or disable the component, so both are tested
    // before each call and the remaining events are dropped. The pose is already written by then.
    Ref<GameObject> self(&gameObject());
    for (const FiredEvent& event : events) {
        if (!self || !isActiveAndEnabled()) break;
        PoseWriter::CallEvent(gameObject(), event.functionName);
    }
}

}  // namespace engine
