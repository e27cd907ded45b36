#pragma once
/// The playing state of one clip inside a player: its time, speed, blend weight, wrap mode and
/// enabled flag.
///
/// Time rules:
/// - `Time()` is unwrapped: it keeps growing past the clip's length while a looping clip plays,
///   and may be set to any value (a rewind subtracts a length from it). `LocalTime()` is where
///   the curves are sampled: the time wrapped by the wrap mode into [0, length].
/// - A state is playing while it is enabled. A Once state stops when its time reaches the end
///   (the start, when its speed is negative): it is disabled and rewound to 0 by its player,
///   whose last sample still shows the final pose. Loop, PingPong and ClampForever states play
///   until stopped.
///
/// Event rules (see AdvanceTime): moving the time from a to b fires every event whose time is
/// passed on the way, once per pass through the clip: an event at t fires when a <= t < b, so
/// an event at 0 fires on the first advance after a start or a rewind. The end of the clip is
/// included when the move reaches it (an event at the length fires as a Once clip ends and as a
/// Loop clip wraps, where an event at 0 fires too). A PingPong clip passes each inner event
/// twice per cycle and each turning point once. Setting the time fires nothing.
#include "engine/anim/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// An event that a player passed during one advance.
struct FiredEvent {
    std::string stateName;
    std::string functionName;
    float time = 0.0f;  ///< the event's clip time, seconds
};

class ClipState {
public:
    /// A stopped state of `clip` (not null) at time 0, speed 1, weight 1, with the clip's wrap
    /// mode.
    ClipState(std::string name, std::shared_ptr<const AnimationClip> clip);

    const std::string& Name() const { return m_name; }
    const AnimationClip& Clip() const { return *m_clip; }
    const std::shared_ptr<const AnimationClip>& ClipPointer() const { return m_clip; }
    /// Replaces the clip: the state stops, rewinds and takes the new clip's wrap mode.
    void SetClip(std::shared_ptr<const AnimationClip> clip);

    /// The clip's length in seconds.
    float Length() const { return m_clip->Length(); }

    /// Unwrapped time in seconds.
    float Time() const { return m_time; }
    /// Sets the unwrapped time (any value). Fires no events.
    void SetTime(float seconds) { m_time = seconds; }
    /// Time as a fraction of the length (unwrapped: 2.5 is halfway through the third pass);
    /// 0 for a clip of length 0.
    float NormalizedTime() const;
    void SetNormalizedTime(float fraction) { m_time = fraction * Length(); }
    /// The time the curves are sampled at, in [0, length].
    float LocalTime() const { return WrapClipTime(m_time, Length(), m_wrapMode); }

    /// Playback rate: 1 is normal, 2 twice as fast, negative plays backwards.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    /// Blend weight, 0 to 1.
    float Weight() const { return m_weight; }
    /// Sets the weight at once and cancels a fade in progress.
    void SetWeight(float weight);
    /// The weight a fade in progress is heading for (the weight itself when not fading).
    float TargetWeight() const { return m_targetWeight; }
    bool IsFading() const { return m_fadeRate > 0.0f; }

    WrapMode GetWrapMode() const { return m_wrapMode; }
    void SetWrapMode(WrapMode mode) { m_wrapMode = mode; }

    /// An enabled state advances and is sampled. Enabling does not change time or weight.
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsPlaying() const { return m_enabled; }

    /// Disables the state, rewinds it to 0 and cancels a fade; the weight stays.
    void Stop();

    /// Starts moving the weight linearly to `target` so that it arrives after `duration`
    /// seconds (at once when `duration` <= 0).
    void FadeTo(float target, float duration);
    /// Moves a fading weight on by `deltaTime` seconds. Returns true when a fade to 0 has just
    /// arrived (the player then stops the state).
    bool UpdateFade(float deltaTime);

    /// Moves the time on by `deltaTime` x speed and appends the events passed to `events`
    /// (when not null). Returns true when a Once state has reached its end; the caller samples
    /// the final pose and stops the state.
    bool AdvanceTime(float deltaTime, std::vector<FiredEvent>* events);

private:
    void CollectEvents(float from, float to, std::vector<FiredEvent>& events) const;

    std::string m_name;
    std::shared_ptr<const AnimationClip> m_clip;
    float m_time = 0.0f;
    float m_speed = 1.0f;
    float m_weight = 1.0f;
    float m_targetWeight = 1.0f;
    float m_fadeRate = 0.0f;  // weight units per second; 0 when not fading
    WrapMode m_wrapMode = WrapMode::Once;
    bool m_enabled = false;
};

}  // namespace engine
