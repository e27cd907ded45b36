/*
 * Builds the data of a state machine from JSON and answers name lookups on it. Loading has a fixed
 * order: states, then the check of their `next` names, then triggers, then the default state,
 * because the later steps look names up among the states already added. A bad entry is reported
 * and dropped while the others still load. LoadFile runs the same path with a resolver that reads
 * clip files.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimJson.h"

#include <algorithm>
#include <filesystem>

namespace engine {

namespace {

// A null result, whatever its cause, makes ReadState reject the state, which is how loaded states
// come to have a clip.
std::shared_ptr<const AnimationClip> ReadStateClip(const nlohmann::json& json, const std::string& context,
                                                   const std::string& stateName, const ClipResolver& resolve) {
    const auto clip = json.find("clip");
    if (clip == json.end()) {
        animjson::Error(context, "state \"" + stateName + "\" needs a \"clip\"");
        return nullptr;
    }
    if (clip->is_object()) return AnimationClip::FromJson(*clip, context, stateName);
    if (!clip->is_string()) {
        animjson::Error(context, "a state's clip must be a clip object or a clip reference");
        return nullptr;
    }
    const std::string reference = clip->get<std::string>();
    // Calling an empty std::function throws, so without a resolver the reference simply counts as
    // not found.
    std::shared_ptr<const AnimationClip> resolved = resolve ? resolve(reference) : nullptr;
    if (!resolved) animjson::Error(context, "clip \"" + reference + "\" not found");
    return resolved;
}

bool ReadState(const nlohmann::json& json, const std::string& context, const ClipResolver& resolve,
               AnimatorStateDefinition& state) {
    if (!json.is_object()) {
        animjson::Error(context, "a state must be an object, not " + json.dump());
        return false;
    }
    animjson::CheckMembers(json, {"name", "clip", "speed", "next"}, context);
    // The reads stop at the first one that fails, and that one failure rejects the entire state.
    if (!animjson::ReadOptionalString(json, "name", context, state.name) ||
        !animjson::ReadOptionalNumber(json, "speed", context, state.speed) ||
        !animjson::ReadOptionalString(json, "next", context, state.next)) {
        return false;
    }
    if (state.name.empty()) {
        animjson::Error(context, "a state needs a \"name\"");
        return false;
    }
    state.clip = ReadStateClip(json, context, state.name, resolve);
    return state.clip != nullptr;
}

bool ReadTrigger(const nlohmann::json& json, const std::string& context, AnimatorTrigger& trigger) {
    if (!json.is_object()) {
        animjson::Error(context, "a trigger must be an object, not " + json.dump());
        return false;
    }
    animjson::CheckMembers(json, {"name", "from", "to", "fade"}, context);
    if (!animjson::ReadOptionalString(json, "name", context, trigger.name) ||
        !animjson::ReadOptionalString(json, "from", context, trigger.from) ||
        !animjson::ReadOptionalString(json, "to", context, trigger.to) ||
        !animjson::ReadOptionalNumber(json, "fade", context, trigger.fade)) {
        return false;
    }
    // `from` may be empty, meaning any state, but a trigger without a name could not be set by
    // name and one without `to` would lead nowhere. KnownState accepts empty names, so `to` has to
    // be tested here.
    if (trigger.name.empty() || trigger.to.empty()) {
        animjson::Error(context, "a trigger needs a \"name\" and a \"to\" state");
        return false;
    }
    return true;
}

// Names that must refer to states: a state's `next`, a trigger's `from` and `to`.
bool KnownState(const AnimatorController& controller, const std::string& name, const std::string& context,
                const char* role) {
    // Empty passes because it is a valid value for `next` (no follow-up) and `from` (any state). A
    // caller that needs a real name must test for empty itself.
    if (name.empty() || controller.FindState(name)) return true;
    animjson::Error(context, std::string(role) + " names the unknown state \"" + name + "\"");
    return false;
}

}  // namespace

void AnimatorController::AddState(AnimatorStateDefinition state) {
    // The name has to be read before the move below, which may leave `state.name` empty.
    if (m_defaultState.empty()) m_defaultState = state.name;
    m_states.push_back(std::move(state));
}

void AnimatorController::AddTrigger(AnimatorTrigger trigger) { m_triggers.push_back(std::move(trigger)); }

// The pointer refers into m_states, so adding a state may invalidate it. AddState does not check
// for duplicates; the first state of a name is the one found.
const AnimatorStateDefinition* AnimatorController::FindState(const std::string& name) const {
    const auto found = std::find_if(m_states.begin(), m_states.end(),
                                    [&](const AnimatorStateDefinition& state) { return state.name == name; });
    return found == m_states.end() ? nullptr : &*found;
}

// List order is the priority, not how specific a trigger is. If "Go" from any state to A is listed
// before "Go" from "Walk" to B, then "Go" in "Walk" leads to A; the "Walk" entry must come first
// to be reached.
const AnimatorTrigger* AnimatorController::FindTrigger(const std::string& name, const std::string& current) const {
    const auto found = std::find_if(m_triggers.begin(), m_triggers.end(), [&](const AnimatorTrigger& trigger) {
        return trigger.name == name && (trigger.from.empty() || trigger.from == current);
    });
    return found == m_triggers.end() ? nullptr : &*found;
}

// Zero is a real setting, a switch without a fade, so only a negative value falls back. With a
// default of 0.25, a fade of -1 gives 0.25 and a fade of 0 gives 0.
float AnimatorController::FadeOf(const AnimatorTrigger& trigger) const {
    return trigger.fade >= 0.0f ? trigger.fade : m_defaultFade;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json, const std::string& context,
                                                                 const ClipResolver& resolve) {
    if (!json.is_object()) {
        animjson::Error(context, "an animator controller must be a JSON object, not " + json.dump());
        return nullptr;
    }
    animjson::CheckMembers(json, {"defaultState", "fade", "states", "triggers"}, context);
    auto controller = std::make_shared<AnimatorController>();
    animjson::ReadOptionalNumber(json, "fade", context, controller->m_defaultFade);
    // A negative default such as -0.5 becomes 0, so FadeOf has no negative value to fall back to
    // after loading.
    controller->m_defaultFade = std::max(0.0f, controller->m_defaultFade);

    animjson::ForEachEntry(json, "states", "state", context,
                           [&](const nlohmann::json& entry, const std::string& where) {
                               AnimatorStateDefinition state;
                               if (!ReadState(entry, where, resolve, state)) return;
                               // Lookups go by name and stop at the first match, so a second state
                               // of the same name could not be reached. Each state is added before
                               // the next entry is read, which lets this test see it.
                               if (controller->FindState(state.name)) {
                                   animjson::Error(where, "a second state named \"" + state.name + "\" is ignored");
                                   return;
                               }
                               controller->AddState(std::move(state));
                           });
    if (controller->m_states.empty()) {
        animjson::Error(context, "the controller has no usable state");
        return nullptr;
    }
    // This waits until the states are all in, so `next` may name one listed later. An unknown name
    // costs the state only its follow-up move, not its place in the controller.
    for (AnimatorStateDefinition& state : controller->m_states) {
        if (!KnownState(*controller, state.next, context + ": state \"" + state.name + "\"", "next")) {
            state.next.clear();
        }
    }
    animjson::ForEachEntry(json, "triggers", "trigger", context,
                           [&](const nlohmann::json& entry, const std::string& where) {
                               AnimatorTrigger trigger;
                               if (ReadTrigger(entry, where, trigger) &&
                                   KnownState(*controller, trigger.from, where, "from") &&
                                   KnownState(*controller, trigger.to, where, "to")) {
                                   controller->AddTrigger(std::move(trigger));
                               }
                           });

    std::string defaultState;
    animjson::ReadOptionalString(json, "defaultState", context, defaultState);
    // The second test matters because KnownState accepts an empty name: without it, an empty
    // `defaultState` would erase the default that AddState took from the first state.
    if (KnownState(*controller, defaultState, context, "defaultState") && !defaultState.empty()) {
        controller->m_defaultState = defaultState;
    }
    return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::LoadFile(const std::string& path) {
    const nlohmann::json json = animjson::ParseFile(path);
    if (json.is_discarded()) return nullptr;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // Capturing `folder` by reference works because FromJson uses the resolver only during the
    // call below and does not keep it.
    const ClipResolver resolve = [&folder](const std::string& reference) {
        return std::shared_ptr<const AnimationClip>(AnimationClip::LoadFile((folder / reference).string()));
    };
    return FromJson(json, path, resolve);
}

}  // namespace engine
