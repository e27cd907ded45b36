#pragma once
/// How a voice (one logical audio source) sounds: gain, rate, looping, and where it is.
#include "engine/core/Math.h"

namespace engine {

/// How a positional voice fades between its minimum and maximum distance.
enum class AudioRollOff {
    Logarithmic = 0,  ///< gain = minDistance / distance (inverse distance), full inside minDistance
    Linear = 1,       ///< gain falls in a straight line from 1 at minDistance to 0 at maxDistance
};

struct VoiceSettings {
    float volume = 1.0f;         ///< linear gain, clamped to [0, 1]
    float pitch = 1.0f;          ///< playback rate factor; 2 plays an octave up and twice as fast
    bool loop = false;           ///< the main clip restarts at its end (one-shots never loop)
    bool mute = false;           ///< silent, but keeps playing and advancing
    bool spatial = false;        ///< false: flat (no position, no attenuation); true: positional
    Vec3 position{0.0f};         ///< world position of a positional voice
    float minDistance = 1.0f;    ///< world units within which a positional voice is at full gain
    float maxDistance = 500.0f;  ///< world units beyond which it fades no further (silent if linear)
    AudioRollOff rollOff = AudioRollOff::Logarithmic;

    bool operator==(const VoiceSettings&) const = default;
};

/// Smallest pitch a backend plays; lower (zero or negative) pitches are raised to it.
inline constexpr float MinimumPitch = 0.01f;

/// Attenuation by distance of a voice heard by a listener at `listener`: 1 for a flat voice,
/// otherwise the roll-off curve of `settings` at the distance between them. Volume and mute are
/// not included.
float DistanceGain(const VoiceSettings& settings, const Vec3& listener);

}  // namespace engine
