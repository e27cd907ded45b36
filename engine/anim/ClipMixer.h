#pragma once
/// The clip-playing core of a legacy animation player: clip states by name, play, cross-fade and
/// stop rules, time advance with animation events, and blended sampling. It knows nothing of
/// objects: the component on top resolves the written paths and applies the values.
///
/// Rules:
/// - Play(name) plays that state at full weight and stops every other state. Playing a state
///   that already plays continues it from its time; a stopped state starts from its time (0
///   after a stop, since stopping rewinds).
/// - CrossFade(name, t) fades that state's weight linearly to 1 and every other playing state's
///   weight to 0, all arriving after t seconds; a state that was not playing starts at weight 0
///   from its time. A state whose fade to 0 arrives stops (and rewinds).
/// - Advance(dt) moves fades and times on. Events fire only for states heading for a weight
///   above 0: a state fading out plays its pose to the end of the fade but calls nothing.
/// - Sample blends the enabled states by weight: each property gets the weighted mean of the
///   states that animate it. A Once state that ended during the last Advance is sampled once
///   more at its end, so its final pose is written.
#include "engine/anim/ClipState.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ClipMixer {
public:
    /// `label` names the owner in log lines (for example the animated object's name).
    explicit ClipMixer(std::string label = "animation");

    /// Adds `clip` as the state `name` (the clip's name when empty) and returns that state.
    /// An existing state of that name takes the new clip (it stops and rewinds; references to
    /// it stay valid). Logs and returns null for a null clip.
    ClipState* AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name = "");
    /// Removes the state `name`; references to it become invalid. False when there is none.
    bool RemoveClip(const std::string& name);

    /// The state of that name, or null.
    ClipState* GetState(const std::string& name);
    const ClipState* GetState(const std::string& name) const;
    int StateCount() const { return static_cast<int>(m_entries.size()); }
    /// States in the order they were added.
    ClipState& StateAt(int index) { return *m_entries.at(index).state; }
    const ClipState& StateAt(int index) const { return *m_entries.at(index).state; }

    /// See the rules above. False (and a warning) when there is no state of that name.
    bool Play(const std::string& name);
    bool CrossFade(const std::string& name, float fadeLength);
    /// Stops (and rewinds) every state / the state of that name.
    void Stop();
    void Stop(const std::string& name);
    /// Whether any state / the state of that name is playing (false for an unknown name).
    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;

    /// Moves every playing state on by `deltaTime` seconds (scaled game time) and returns the
    /// animation events passed, in state order and then in time order.
    std::vector<FiredEvent> Advance(float deltaTime);

    /// Writes the blended pose of the playing states into `writes` (cleared first), one write
    /// per animated (path, property) pair, in the order the pairs first appear in the clips.
    /// The paths point into the clips and stay valid until the states change.
    void Sample(std::vector<PropertyWrite>& writes) const;

private:
    struct Entry {
        std::unique_ptr<ClipState> state;
        std::vector<int> slots;  // for each of the clip's bindings, its index in m_slots
    };
    struct Slot {
        std::string_view path;
        ClipProperty property;
    };
    struct EndedPose {
        int entry;
        float localTime;
        float weight;
    };
    struct Accumulator {
        float weightedSum;
        float totalWeight;
    };

    Entry* Find(const std::string& name);
    const Entry* Find(const std::string& name) const;
    Entry* FindOrWarn(const std::string& name, const char* operation);
    void RebuildSlots();
    void Accumulate(const Entry& entry, float localTime, float weight) const;

    std::string m_label;
    std::vector<Entry> m_entries;
    std::vector<Slot> m_slots;
    std::vector<EndedPose> m_endedPoses;
    mutable std::vector<Accumulator> m_accumulators;  // scratch of Sample
};

}  // namespace engine
