#include "engine/anim/ClipState.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A step that spans more passes than this (a huge frame time on a tiny looping clip) fires the
// events of its last passes only, so one frame cannot flood the game with calls.
constexpr long kMaxPassesPerStep = 16;

struct Occurrence {
    float position;  // where in one period of the clip the event lies
    size_t event;    // index into the clip's events
};

}  // namespace

ClipState::ClipState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : m_name(std::move(name)), m_clip(std::move(clip)), m_wrapMode(m_clip->GetWrapMode()) {}

void ClipState::SetClip(std::shared_ptr<const AnimationClip> clip) {
    m_clip = std::move(clip);
    m_wrapMode = m_clip->GetWrapMode();
    Stop();
}

float ClipState::NormalizedTime() const {
    const float length = Length();
    return length > 0.0f ? m_time / length : 0.0f;
}

void ClipState::SetWeight(float weight) {
    m_weight = weight;
    m_targetWeight = weight;
    m_fadeRate = 0.0f;
}

void ClipState::Stop() {
    m_enabled = false;
    m_time = 0.0f;
    m_targetWeight = m_weight;
    m_fadeRate = 0.0f;
}

void ClipState::FadeTo(float target, float duration) {
    if (duration <= 0.0f || m_weight == target) {
        SetWeight(target);
        return;
    }
    m_targetWeight = target;
    m_fadeRate = std::abs(target - m_weight) / duration;
}

bool ClipState::UpdateFade(float deltaTime) {
    if (m_fadeRate <= 0.0f) return false;
    const float step = m_fadeRate * deltaTime;
    if (std::abs(m_targetWeight - m_weight) <= step) {
        m_weight = m_targetWeight;
        m_fadeRate = 0.0f;
        return m_targetWeight == 0.0f;
    }
    m_weight += m_targetWeight > m_weight ? step : -step;
    return false;
}

bool ClipState::AdvanceTime(float deltaTime, std::vector<FiredEvent>* events) {
    const float from = m_time;
    m_time += deltaTime * m_speed;
    if (events) CollectEvents(from, m_time, *events);
    if (m_wrapMode != WrapMode::Once) return false;
    return m_speed >= 0.0f ? m_time >= Length() : m_time <= 0.0f;
}

// The clip's timeline is cut into periods: the clip length for Loop, twice the length for
// PingPong (forwards, then backwards, so inner events lie twice in a period), and one single
// period for the clamping modes. A backward move is mirrored (u -> period - u) so that only the
// forward rule is needed: an event at position p of a period fires when the move covers
// [a, b) with a <= p < b, or when p is the period's end and the move reaches that end.
void ClipState::CollectEvents(float from, float to, std::vector<FiredEvent>& out) const {
    const std::vector<AnimationEvent>& events = m_clip->Events();
    if (events.empty() || from == to) return;
    const float length = Length();
    const bool periodic = length > 0.0f && (m_wrapMode == WrapMode::Loop || m_wrapMode == WrapMode::PingPong);
    const bool pingPong = periodic && m_wrapMode == WrapMode::PingPong;
    const float period = pingPong ? 2.0f * length : length;

    // Kept between calls (every frame of a clip with events), so a call allocates nothing.
    thread_local std::vector<Occurrence> occurrences;
    occurrences.clear();
    for (size_t i = 0; i < events.size(); ++i) {
        const float time = std::min(events[i].time, length);
        occurrences.push_back({time, i});
        if (pingPong && time > 0.0f && time < length) occurrences.push_back({period - time, i});
    }
    if (to < from) {
        for (Occurrence& occurrence : occurrences) occurrence.position = period - occurrence.position;
        from = period - from;
        to = period - to;
    }
    std::stable_sort(occurrences.begin(), occurrences.end(),
                     [](const Occurrence& a, const Occurrence& b) { return a.position < b.position; });

    auto fire = [&](const Occurrence& occurrence) {
        const AnimationEvent& event = events[occurrence.event];
        out.push_back(FiredEvent{m_name, event.functionName, event.time});
    };

    if (!periodic) {
        for (const Occurrence& occurrence : occurrences) {
            const float p = occurrence.position;
            const bool passed = from <= p && p < to;
            const bool reachedEnd = period > 0.0f && p == period && from < period && to >= period;
            if (passed || reachedEnd) fire(occurrence);
        }
        return;
    }
    const long last = static_cast<long>(std::floor(to / period));
    const long first = std::max(static_cast<long>(std::floor(from / period)), last - kMaxPassesPerStep);
    for (long pass = first; pass <= last; ++pass) {
        // Positions within this pass; the end is taken exactly so that rounding cannot lose an
        // event that sits on it.
        const float start = static_cast<float>(pass) * period;
        const bool reachesEnd = to >= start + period;
        const float a = from > start ? from - start : 0.0f;
        const float b = reachesEnd ? period : to - start;
        if (a >= b) continue;
        for (const Occurrence& occurrence : occurrences) {
            const float p = occurrence.position;
            if ((a <= p && p < b) || (p == period && reachesEnd)) fire(occurrence);
        }
    }
}

}  // namespace engine
