/*
 * Keeps named clip states and blends them into one list of property writes. Changing the clips
 * rebuilds a slot table that gives each path and property pair one index, shared by the states
 * that animate it. Play and CrossFade set weights and fades, Advance moves them along with the
 * times, and Sample adds weighted curve values per slot and divides by the total weight. A state
 * that ended in Advance leaves its last pose in m_endedPoses for the samples before the next
 * Advance.
 */
#include "engine/anim/ClipMixer.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

ClipMixer::ClipMixer(std::string label) : m_label(std::move(label)) {}

ClipState* ClipMixer::AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name) {
    if (!clip) {
        Log::Error(m_label + ": cannot add a missing clip" + (name.empty() ? "" : " as \"" + name + "\""));
        return nullptr;
    }
    const std::string stateName = name.empty() ? clip->Name() : name;
    // An ended pose holds a time in the clip that was playing, which would mean nothing in a
    // replacement clip.
    m_endedPoses.clear();
    if (Entry* existing = Find(stateName)) {
        existing->state->SetClip(std::move(clip));
    } else {
        m_entries.push_back(Entry{std::make_unique<ClipState>(stateName, std::move(clip)), {}});
    }
    // Slots view the path strings inside the clips, so they must be rebuilt before use once a clip
    // has been replaced.
    RebuildSlots();
    return Find(stateName)->state.get();
}

bool ClipMixer::RemoveClip(const std::string& name) {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const Entry& entry) { return entry.state->Name() == name; });
    if (found == m_entries.end()) return false;
    m_entries.erase(found);
    // Erasing shifts the later entries down by one, so the entry indexes kept in the ended poses
    // would no longer match.
    m_endedPoses.clear();
    RebuildSlots();
    return true;
}

ClipMixer::Entry* ClipMixer::Find(const std::string& name) {
    for (Entry& entry : m_entries) {
        if (entry.state->Name() == name) return &entry;
    }
    return nullptr;
}

const ClipMixer::Entry* ClipMixer::Find(const std::string& name) const {
    // The cast only shares the search; the other Find changes nothing.
    return const_cast<ClipMixer*>(this)->Find(name);
}

ClipMixer::Entry* ClipMixer::FindOrWarn(const std::string& name, const char* operation) {
    Entry* entry = Find(name);
    if (!entry) Log::Warning(m_label + ": cannot " + operation + " \"" + name + "\": no such clip");
    return entry;
}

ClipState* ClipMixer::GetState(const std::string& name) {
    Entry* entry = Find(name);
    return entry ? entry->state.get() : nullptr;
}

const ClipState* ClipMixer::GetState(const std::string& name) const {
    const Entry* entry = Find(name);
    return entry ? entry->state.get() : nullptr;
}

bool ClipMixer::Play(const std::string& name) {
    Entry* target = FindOrWarn(name, "play");
    if (!target) return false;
    for (Entry& entry : m_entries) {
        // Stopping rewinds, so states that are not playing are skipped and keep a time set on them
        // in advance.
        if (&entry != target && entry.state->IsPlaying()) entry.state->Stop();
    }
    target->state->SetEnabled(true);
    target->state->SetWeight(1.0f);
    return true;
}

bool ClipMixer::CrossFade(const std::string& name, float fadeLength) {
    // Zero and negative lengths end here, so the fades below get a positive duration.
    if (fadeLength <= 0.0f) return Play(name);
    Entry* target = FindOrWarn(name, "cross-fade to");
    if (!target) return false;
    for (Entry& entry : m_entries) {
        ClipState& state = *entry.state;
        if (&entry == target || !state.IsPlaying()) continue;
        if (state.Weight() <= 0.0f) {
            state.Stop();  // nothing left to fade out
        } else {
            state.FadeTo(0.0f, fadeLength);
        }
    }
    ClipState& state = *target->state;
    // A target that already plays keeps its weight: one that is halfway out at 0.5 climbs from 0.5
    // to 1 instead of first dropping to 0.
    if (!state.IsPlaying()) {
        state.SetEnabled(true);
        state.SetWeight(0.0f);
    }
    state.FadeTo(1.0f, fadeLength);
    return true;
}

void ClipMixer::Stop() {
    for (Entry& entry : m_entries) entry.state->Stop();
}

void ClipMixer::Stop(const std::string& name) {
    if (Entry* entry = FindOrWarn(name, "stop")) entry->state->Stop();
}

bool ClipMixer::IsPlaying() const {
    return std::any_of(m_entries.begin(), m_entries.end(), [](const Entry& entry) { return entry.state->IsPlaying(); });
}

bool ClipMixer::IsPlaying(const std::string& name) const {
    const Entry* entry = Find(name);
    return entry && entry->state->IsPlaying();
}

std::vector<FiredEvent> ClipMixer::Advance(float deltaTime) {
    m_endedPoses.clear();
    std::vector<FiredEvent> fired;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        ClipState& state = *m_entries[i].state;
        if (!state.IsPlaying()) continue;
        // The target weight decides, not the present one: a state fading in from 0 calls its
        // events, while one fading out at 0.8 does not.
        const bool callsEvents = state.TargetWeight() > 0.0f;
        const bool ended = state.AdvanceTime(deltaTime, callsEvents ? &fired : nullptr);
        const bool fadedOut = state.UpdateFade(deltaTime);
        if (ended) {
            // The pose must be saved before Stop below rewinds the time. Its weight already
            // includes this step's fade.
            m_endedPoses.push_back(EndedPose{static_cast<int>(i), state.LocalTime(), state.Weight()});
        }
        if (ended || fadedOut) state.Stop();
    }
    return fired;
}

void ClipMixer::RebuildSlots() {
    m_slots.clear();
    for (Entry& entry : m_entries) {
        entry.slots.clear();
        for (const CurveBinding& binding : entry.state->Clip().Curves()) {
            const auto same = std::find_if(m_slots.begin(), m_slots.end(), [&](const Slot& slot) {
                return slot.path == binding.path && slot.property == binding.property;
            });
            // For a new pair `same` is the end, so the index equals the present slot count, which
            // is where the push below puts it: with 3 slots it is 3.
            entry.slots.push_back(static_cast<int>(same - m_slots.begin()));
            if (same == m_slots.end()) m_slots.push_back(Slot{binding.path, binding.property});
        }
    }
}

// Curve i pairs with slots[i] because RebuildSlots walks the curves in this same order.
void ClipMixer::Accumulate(const Entry& entry, float localTime, float weight) const {
    const std::vector<CurveBinding>& curves = entry.state->Clip().Curves();
    for (size_t i = 0; i < curves.size(); ++i) {
        Accumulator& accumulator = m_accumulators[entry.slots[i]];
        accumulator.weightedSum += weight * curves[i].curve.Evaluate(localTime);
        accumulator.totalWeight += weight;
    }
}

void ClipMixer::Sample(std::vector<PropertyWrite>& writes) const {
    // The sums live in a mutable member, so although Sample is const, two threads must not sample
    // one mixer at once.
    m_accumulators.assign(m_slots.size(), Accumulator{0.0f, 0.0f});
    for (const Entry& entry : m_entries) {
        const ClipState& state = *entry.state;
        if (state.IsPlaying() && state.Weight() > 0.0f) Accumulate(entry, state.LocalTime(), state.Weight());
    }
    for (const EndedPose& pose : m_endedPoses) {
        const Entry& entry = m_entries[pose.entry];
        // Played again since it ended: its live state was sampled above.
        if (!entry.state->IsPlaying()) Accumulate(entry, pose.localTime, pose.weight);
    }
    writes.clear();
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const Accumulator& accumulator = m_accumulators[i];
        // Skipping a slot without weight avoids a division by zero and leaves properties that
        // nothing animates now unwritten.
        if (accumulator.totalWeight <= 0.0f) continue;
        // Values 10 and 20 at weights 0.25 and 0.75 sum to 17.5 over a total of 1, giving 17.5. If
        // only the first state animates the property, the value is 2.5 / 0.25 = 10 and the last
        // field is 0.25. Totals above 1 are capped there, but the mean still uses the full total.
        writes.push_back(PropertyWrite{m_slots[i].path, m_slots[i].property,
                                       accumulator.weightedSum / accumulator.totalWeight,
                                       std::min(1.0f, accumulator.totalWeight)});
    }
}

}  // namespace engine
