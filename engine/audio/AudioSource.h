#pragma once
/// A sound emitter on an object: one main clip (played, stopped, paused, looped) plus one-shots
/// layered on top, through one voice of the world's `AudioSystem`.
///
/// Rules:
/// - The fields are read by the audio system every frame after the late updates (and at once
///   by `Play`, `PlayOneShot` and `UnPause`), so a change made in code is heard from that point.
/// - `spatialBlend` >= 0.5 plays positional at the object's world position, followed every
///   frame; below it plays flat. `dopplerLevel` and `spread` are kept (content, copies between
///   sources) but not rendered.
/// - Playing needs the source enabled on an active object; otherwise `Play` warns and does
///   nothing. Disabling the source or deactivating its object stops it; destroying it stops it
///   for good. With `playOnAwake`, the clip starts each time the source becomes enabled.
/// - Sound runs on real time at the clip's length divided by pitch, whatever the time scale.
#include <memory>
#include <optional>

#include "engine/audio/AudioContent.h"
#include "engine/audio/AudioDevice.h"
#include "engine/content/TypeRegistry.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
public:
    /// The main clip (`Play` starts it).
    std::shared_ptr<AudioClip> clip;
    /// Linear gain, 0 to 1.
    float volume = 1.0f;
    /// Rate factor: 2 plays an octave up and in half the time.
    float pitch = 1.0f;
    bool loop = false;
    /// Silent, but keeps playing and advancing.
    bool mute = false;
    bool playOnAwake = true;
    /// 0 flat, 1 positional; the source plays positional from 0.5 on.
    float spatialBlend = 0.0f;
    float dopplerLevel = 1.0f;
    /// Degrees.
    float spread = 0.0f;
    AudioRollOff rolloffMode = AudioRollOff::Logarithmic;
    /// World units within which a positional source is heard at full gain.
    float minDistance = 1.0f;
    /// World units beyond which it fades no further (silent when the roll-off is linear).
    float maxDistance = 500.0f;

    /// Plays `clip` from its start (ends a pause). A null clip only stops the main clip.
    void Play();
    /// Stops the main clip and every one-shot; ends a pause.
    void Stop();
    /// Holds the main clip where it is (one-shots end); `UnPause` continues it.
    void Pause();
    void UnPause();
    /// Plays `oneShot` once on top of whatever the source plays, at `volume` times
    /// `volumeScale`. A null clip does nothing.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);

    /// True while the main clip or a one-shot sounds (muted counts; paused does not).
    bool IsPlaying() const;
    bool IsPaused() const { return m_pausedAt.has_value(); }
    /// Seconds into the main clip (where it is held while paused; 0 when stopped).
    float time() const;
    /// Jumps within the playing (or paused) main clip.
    void SetTime(float seconds);

    /// The device settings the fields describe, at the object's current world position.
    VoiceSettings Settings() const;
    /// Hands changed fields and the position to the device. The audio system calls it every
    /// frame; call it yourself only to have a change heard before the frame ends.
    void Sync();
    /// The device voice (`NoVoice` before Awake and after destruction).
    VoiceId Voice() const { return m_voice; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

    static void Reflect(TypeBuilder<AudioSource>& type);

private:
    /// The device when the source may play now; else warns (naming `what`) and gives null.
    AudioDevice* PlayableDevice(const char* what);

    AudioSystem* m_system = nullptr;
    VoiceId m_voice = NoVoice;
    std::optional<VoiceSettings> m_pushed;  // last settings handed to the device
    std::optional<float> m_pausedAt;        // seconds into the held clip while paused
    std::shared_ptr<const AudioClip> m_pausedClip;
};

}  // namespace engine
