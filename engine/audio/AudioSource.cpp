/*
 * Turns a source's fields and play calls into operations on one device voice, created in Awake and
 * given back in OnDestroy. Settings flow one way: Settings() builds a snapshot, and Sync()
 * compares it with the last one sent and passes on only a difference. The device interface has no
 * pause, so a pause is kept here as a held time and clip while the voice itself is stopped.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

void AudioSource::Reflect(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("dopplerLevel", &AudioSource::dopplerLevel)
        .Field("spread", &AudioSource::spread)
        .Field("rolloffMode", &AudioSource::rolloffMode)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance);
    type.Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("Pause", &AudioSource::Pause)
        .Operation("UnPause", &AudioSource::UnPause);
}
TROMBLE_COMPONENT(AudioSource);

void AudioSource::Awake() {
    // OnEnable and the device calls use this pointer without a null check, so Awake must run
    // before them.
    m_system = &World::Get().GetSystem<AudioSystem>();
    m_voice = m_system->Device().CreateVoice();
}

void AudioSource::OnEnable() {
    m_system->AddSource(*this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // Stop also drops a held pause, so a source disabled while paused does not resume from there
    // when enabled again.
    Stop();
    m_system->RemoveSource(*this);
}

void AudioSource::OnDestroy() {
    m_system->Device().DestroyVoice(m_voice);
    // With the id cleared, later calls fall out at their NoVoice checks instead of reaching the
    // device.
    m_voice = NoVoice;
}

AudioDevice* AudioSource::PlayableDevice(const char* what) {
    if (m_voice == NoVoice || !isActiveAndEnabled()) {
        Log::Warning(std::string("Audio: cannot ") + what + " on '" + name() +
                     "': the source is disabled or its object inactive");
        return nullptr;
    }
    // Sends field changes made since the last frame first; otherwise a clip would start with the
    // old volume or position.
    Sync();
    return &m_system->Device();
}

void AudioSource::Play() {
    AudioDevice* device = PlayableDevice("play");
    if (!device) return;
    m_pausedAt.reset();
    m_pausedClip.reset();
    device->Play(m_voice, clip);
}

void AudioSource::Stop() {
    m_pausedAt.reset();
    m_pausedClip.reset();
    if (m_voice != NoVoice) m_system->Device().Stop(m_voice);
}

void AudioSource::Pause() {
    if (m_voice == NoVoice || IsPaused()) return;
    AudioDevice& device = m_system->Device();
    if (!device.IsMainClipPlaying(m_voice)) return;
    // The position has to be read before the Stop below, because a stopped voice answers 0.
    m_pausedAt = device.PlayPosition(m_voice);
    m_pausedClip = clip;
    device.Stop(m_voice);
}

void AudioSource::UnPause() {
    if (!IsPaused()) return;
    AudioDevice* device = PlayableDevice("resume");
    if (!device) return;
    const float at = *m_pausedAt;
    // Play always begins at 0, so the jump must follow it: a clip held at 2.5 s starts at 0 and is
    // moved to 2.5 before the next device update.
    device->Play(m_voice, std::move(m_pausedClip));
    device->SetPlayPosition(m_voice, at);
    m_pausedAt.reset();
    m_pausedClip.reset();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot) return;
    if (AudioDevice* device = PlayableDevice("play a one-shot"))
        device->PlayOneShot(m_voice, std::move(oneShot), volumeScale);
}

bool AudioSource::IsPlaying() const { return m_voice != NoVoice && m_system->Device().IsPlaying(m_voice); }

float AudioSource::time() const {
    if (m_pausedAt) return *m_pausedAt;
    return m_voice == NoVoice ? 0.0f : m_system->Device().PlayPosition(m_voice);
}

void AudioSource::SetTime(float seconds) {
    if (m_pausedAt) {
        // The device is stopped during a pause, so the held time is moved instead. With a 3 s
        // clip, asking for 5 holds 3, and a negative time holds 0.
        m_pausedAt = std::clamp(seconds, 0.0f, m_pausedClip ? m_pausedClip->Length() : 0.0f);
    } else if (m_voice != NoVoice) {
        m_system->Device().SetPlayPosition(m_voice, seconds);
    }
}

VoiceSettings AudioSource::Settings() const {
    VoiceSettings settings;
    settings.volume = volume;
    settings.pitch = pitch;
    settings.loop = loop;
    settings.mute = mute;
    settings.spatial = spatialBlend >= 0.5f;
    settings.position = transform().position();
    settings.minDistance = minDistance;
    settings.maxDistance = maxDistance;
    settings.rollOff = rolloffMode;
    return settings;
}

void AudioSource::Sync() {
    if (m_voice == NoVoice) return;
    const VoiceSettings settings = Settings();
    // Nothing has been sent before the first call, so that one goes on to SetSettings with the
    // full set.
    if (m_pushed && *m_pushed == settings) return;
    AudioDevice& device = m_system->Device();
    // A move alone is the common per-frame change, and the device has a cheaper call for it.
    if (m_pushed) {
        // Takes the last sent settings and swaps in only the new position; if that equals the new
        // settings, nothing else changed. Moving from x=0 to x=2 at the same volume takes the
        // cheap call, while moving and halving the volume sends everything.
        VoiceSettings moved = *m_pushed;
        moved.position = settings.position;
        if (moved == settings) {
            device.SetPosition(m_voice, settings.position);
            m_pushed = settings;
            return;
        }
    }
    device.SetSettings(m_voice, settings);
    m_pushed = settings;
}

}  // namespace engine
