#pragma once
/// The sound output the engine plays through. A device owns voices: logical sources, each with
/// one main clip (played, stopped, looped) plus any number of one-shots layered on top of it
/// (fire-and-forget clips that follow the voice's settings, so several can sound at once from
/// one source). Backends: `NullAudioDevice` (silent, keeps time; headless runs and tests) and
/// `OpenAlAudioDevice`. Main thread only.
///
/// Rules every backend keeps:
/// - Voice ids are never reused; operations on an unknown or destroyed id do nothing, and
///   queries on one answer "not playing", position 0.
/// - `Play` restarts the main clip from its start; a null clip stops the main clip instead.
/// - `Stop` silences the main clip and every one-shot of the voice.
/// - Settings apply at once, to the main clip and to the voice's one-shots alike (a one-shot's
///   gain is the voice's volume times its own volume scale); one-shots never loop.
/// - Audio runs on real time: clips play at their length divided by pitch, whatever the game's
///   time scale.
#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceSettings.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>

namespace engine {

using VoiceId = std::uint32_t;
/// Never returned by `CreateVoice`.
inline constexpr VoiceId NoVoice = 0;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Short backend name for logs ("null", "OpenAL").
    virtual const char* Name() const = 0;

    /// Makes a silent voice with default settings. Returns `NoVoice` if the backend cannot.
    virtual VoiceId CreateVoice() = 0;
    /// Stops everything the voice plays and forgets it.
    virtual void DestroyVoice(VoiceId voice) = 0;

    /// Replaces every setting of the voice (see `VoiceSettings`).
    virtual void SetSettings(VoiceId voice, const VoiceSettings& settings) = 0;
    /// Moves a voice (cheaper than `SetSettings` for the per-frame follow of a transform).
    virtual void SetPosition(VoiceId voice, const Vec3& position) = 0;

    /// Plays `clip` as the voice's main clip from its start, with the voice's settings.
    virtual void Play(VoiceId voice, std::shared_ptr<const AudioClip> clip) = 0;
    /// Stops the main clip and every one-shot of the voice.
    virtual void Stop(VoiceId voice) = 0;
    /// Plays `clip` once on top of whatever the voice plays, at the voice's volume times
    /// `volumeScale` (clamped to [0, 1]). A null clip does nothing.
    virtual void PlayOneShot(VoiceId voice, std::shared_ptr<const AudioClip> clip, float volumeScale) = 0;

    /// True while the main clip or any one-shot of the voice is sounding (muted still counts).
    virtual bool IsPlaying(VoiceId voice) const = 0;
    /// True while the voice's main clip is sounding (its one-shots aside).
    virtual bool IsMainClipPlaying(VoiceId voice) const = 0;
    /// Number of one-shots of the voice still sounding.
    virtual int PlayingOneShotCount(VoiceId voice) const = 0;
    /// Seconds into the main clip (0 when it is not playing).
    virtual float PlayPosition(VoiceId voice) const = 0;
    /// Jumps within the playing main clip (clamped to its length); nothing when it is stopped.
    virtual void SetPlayPosition(VoiceId voice, float seconds) = 0;

    /// Where the game hears from: world position and rotation (+Z forward, Y up).
    virtual void SetListener(const Vec3& position, const Quat& rotation) = 0;

    /// Called once a frame with the real (unscaled) frame time in seconds: the null device
    /// advances its clocks, the OpenAL device recycles finished one-shots.
    virtual void Update(float realDeltaSeconds) = 0;
};

}  // namespace engine
