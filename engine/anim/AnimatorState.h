#pragma once
/// The running side of an AnimatorController: which state plays, the triggers that are set,
/// and the clip mixer that plays and blends the states' clips.
///
/// Rules:
/// - It begins in the controller's default state, playing at full weight.
/// - SetTrigger(name) moves at once when a trigger of that name applies to the current state
///   (its `from` is empty or the current state). Otherwise the trigger stays set, and is used
///   as soon as a state it applies to is entered, until ResetTrigger clears it. Each move uses
///   up its trigger.
/// - Entering a state starts its clip from the beginning, cross-fading from the states before
///   over the trigger's fade. Entering the state that already plays restarts it.
/// - A state holds its last pose when its clip is not looping (it never stops by itself). A
///   state with a `next` moves there (over the controller's default fade) once its clip has
///   played through once.
/// - Events follow the mixer's rules: states fading out call nothing.
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipMixer.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimatorState {
public:
    /// Runs `controller` (not null); `label` names the owner in log lines.
    explicit AnimatorState(std::shared_ptr<const AnimatorController> controller, std::string label = "animator");

    /// Name of the state that plays (the one last entered).
    const std::string& CurrentState() const { return m_current; }

    /// See the rules above. False (and a warning) for a trigger name the controller lacks.
    bool SetTrigger(const std::string& name);
    /// Clears a trigger that is still set.
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;

    /// Enters `state` at once, cross-fading over `fade` seconds (0: no fade). False (and a
    /// warning) for an unknown state.
    bool Enter(const std::string& state, float fade);

    /// Moves the clips on by `deltaTime` seconds, follows `next` moves and returns the events
    /// passed.
    std::vector<FiredEvent> Advance(float deltaTime);
    /// The blended pose, as ClipMixer::Sample.
    void Sample(std::vector<PropertyWrite>& writes) const { m_mixer.Sample(writes); }

    const ClipMixer& Mixer() const { return m_mixer; }
    const AnimatorController& Controller() const { return *m_controller; }

private:
    void MoveTo(const std::string& state, float fade);
    void UseSetTriggers();

    std::shared_ptr<const AnimatorController> m_controller;
    std::string m_label;
    ClipMixer m_mixer;
    std::string m_current;
    std::vector<std::string> m_setTriggers;
};

}  // namespace engine
