/*
 * Runs a controller with one mixer state per controller state, a current state name and a list of
 * set triggers. The current state changes only in MoveTo; after construction, each round of moves
 * ends in UseSetTriggers, so waiting triggers are tried against the state just entered.
 */
#include "engine/anim/AnimatorState.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Set triggers may lead from state to state within one call; a cycle of "any state" triggers
// must not spin forever.
constexpr int kMaxMovesPerSettle = 8;

// The absolute value makes backward play count too: with a length of 2, times of 2 and -2 both
// pass.
bool PlayedThrough(const ClipState& state) { return std::abs(state.Time()) >= state.Length(); }

}  // namespace

// m_mixer is built from m_label, so m_label must stay declared before it.
AnimatorState::AnimatorState(std::shared_ptr<const AnimatorController> controller, std::string label)
    : m_controller(std::move(controller)), m_label(std::move(label)), m_mixer(m_label) {
    for (const AnimatorStateDefinition& definition : m_controller->States()) {
        ClipState* state = m_mixer.AddClip(definition.clip, definition.name);
        if (!state) continue;
        state->SetSpeed(definition.speed);
        // A Once state would stop and rewind at its end, losing the pose to hold and the time that
        // PlayedThrough tests.
        if (state->GetWrapMode() == WrapMode::Once) state->SetWrapMode(WrapMode::ClampForever);
    }
    if (m_controller->FindState(m_controller->DefaultState())) {
        MoveTo(m_controller->DefaultState(), 0.0f);
    } else {
        Log::Error(m_label + ": the animator controller has no default state");
    }
}

bool AnimatorState::SetTrigger(const std::string& name) {
    const bool known = std::any_of(m_controller->Triggers().begin(), m_controller->Triggers().end(),
                                   [&](const AnimatorTrigger& trigger) { return trigger.name == name; });
    if (!known) {
        Log::Warning(m_label + ": no trigger named \"" + name + "\"");
        return false;
    }
    if (!IsTriggerSet(name)) m_setTriggers.push_back(name);
    UseSetTriggers();
    return true;
}

void AnimatorState::ResetTrigger(const std::string& name) { std::erase(m_setTriggers, name); }

bool AnimatorState::IsTriggerSet(const std::string& name) const {
    return std::find(m_setTriggers.begin(), m_setTriggers.end(), name) != m_setTriggers.end();
}

bool AnimatorState::Enter(const std::string& state, float fade) {
    if (!m_controller->FindState(state)) {
        Log::Warning(m_label + ": no state named \"" + state + "\"");
        return false;
    }
    MoveTo(state, fade);
    UseSetTriggers();
    return true;
}

void AnimatorState::MoveTo(const std::string& state, float fade) {
    // CrossFade leaves the time of a playing state alone, so this is what restarts a state entered
    // again.
    if (ClipState* clipState = m_mixer.GetState(state)) clipState->SetTime(0.0f);
    m_mixer.CrossFade(state, fade);
    m_current = state;
}

void AnimatorState::UseSetTriggers() {
    for (int move = 0; move < kMaxMovesPerSettle; ++move) {
        const AnimatorTrigger* applicable = nullptr;
        for (const std::string& name : m_setTriggers) {
            applicable = m_controller->FindTrigger(name, m_current);
            if (applicable) break;
        }
        if (!applicable) return;
        // `applicable` points into the controller, not into m_setTriggers, so it survives this
        // erase.
        ResetTrigger(applicable->name);
        MoveTo(applicable->to, m_controller->FadeOf(*applicable));
    }
}

std::vector<FiredEvent> AnimatorState::Advance(float deltaTime) {
    std::vector<FiredEvent> fired = m_mixer.Advance(deltaTime);
    const AnimatorStateDefinition* current = m_controller->FindState(m_current);
    const ClipState* state = m_mixer.GetState(m_current);
    // Time beyond the end is not carried over: a clip of length 1 stepped from 0.9 by 0.3 starts
    // the next one at 0, not 0.2.
    if (current && state && !current->next.empty() && PlayedThrough(*state)) {
        MoveTo(current->next, m_controller->DefaultFade());
        UseSetTriggers();
    }
    return fired;
}

}  // namespace engine
