#pragma once
/// The data of a small animation state machine: named states that each play a clip, triggers
/// that move to a state, and a default state to begin in. Shared, read-only, by every
/// AnimatorState that runs it.
#include "engine/anim/AnimationClip.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AnimatorStateDefinition {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  ///< never null in a loaded controller
    float speed = 1.0f;
    /// When not empty: the state moved to once this state's clip has played through once.
    std::string next;
};

/// Setting the trigger `name` while in state `from` (any state when empty) moves to `to`,
/// cross-fading over `fade` seconds (the controller's default fade when negative).
struct AnimatorTrigger {
    std::string name;
    std::string from;
    std::string to;
    float fade = -1.0f;
};

/// Turns a clip reference of a controller file into a clip; null when it cannot.
using ClipResolver = std::function<std::shared_ptr<const AnimationClip>(const std::string& path)>;

class AnimatorController {
public:
    /// Adds a state; the first one added is the default until SetDefaultState.
    void AddState(AnimatorStateDefinition state);
    void AddTrigger(AnimatorTrigger trigger);
    void SetDefaultState(std::string name) { m_defaultState = std::move(name); }
    /// Cross-fade time, seconds, of triggers and `next` moves that give none. Default 0.25.
    void SetDefaultFade(float seconds) { m_defaultFade = seconds; }

    const std::vector<AnimatorStateDefinition>& States() const { return m_states; }
    const std::vector<AnimatorTrigger>& Triggers() const { return m_triggers; }
    const std::string& DefaultState() const { return m_defaultState; }
    float DefaultFade() const { return m_defaultFade; }
    /// The state of that name, or null.
    const AnimatorStateDefinition* FindState(const std::string& name) const;
    /// The first trigger named `name` that applies in state `current`, or null.
    const AnimatorTrigger* FindTrigger(const std::string& name, const std::string& current) const;
    /// Fade time of `trigger`, seconds.
    float FadeOf(const AnimatorTrigger& trigger) const;

    /// Reads a controller (format in docs/anim.md). A state's "clip" is an inline clip object or
    /// a reference string given to `resolve`. States without a usable clip, and triggers naming
    /// unknown states, are logged (with `context`) and left out. Returns null only when no state
    /// is usable.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json, const std::string& context,
                                                        const ClipResolver& resolve);
    /// Reads a controller file; clip references are clip files relative to its folder.
    static std::shared_ptr<AnimatorController> LoadFile(const std::string& path);

private:
    std::vector<AnimatorStateDefinition> m_states;
    std::vector<AnimatorTrigger> m_triggers;
    std::string m_defaultState;
    float m_defaultFade = 0.25f;
};

}  // namespace engine
