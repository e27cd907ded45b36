/*
 * Simulates playback without sound by keeping a position in seconds for each main clip and
 * one-shot. Calls change a voice's state at once, while time passes only in Update, which runs
 * Advance on each voice and drops sounds that reach their end. A sound counts as playing simply
 * because it is still stored, so the queries only look at what is there.
 */
#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

VoiceId NullAudioDevice::CreateVoice() {
    // Counting starts at 1, which keeps the first id apart from NoVoice (0).
    const VoiceId id = m_nextId++;
    m_voices.emplace(id, Voice{});
    return id;
}

void NullAudioDevice::DestroyVoice(VoiceId voice) { m_voices.erase(voice); }

void NullAudioDevice::SetSettings(VoiceId voice, const VoiceSettings& settings) {
    if (Voice* v = Find(voice)) v->settings = settings;
}

void NullAudioDevice::SetPosition(VoiceId voice, const Vec3& position) {
    if (Voice* v = Find(voice)) v->settings.position = position;
}

void NullAudioDevice::Play(VoiceId voice, std::shared_ptr<const AudioClip> clip) {
    Voice* v = Find(voice);
    if (!v) return;
    // Cleared before the clip is tested, so a null clip ends the main clip while one-shots carry
    // on.
    v->main.reset();
    if (clip) v->main = Sound{std::move(clip), 0.0f, 1.0f};
}

void NullAudioDevice::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) {
        v->main.reset();
        v->oneShots.clear();
    }
}

void NullAudioDevice::PlayOneShot(VoiceId voice, std::shared_ptr<const AudioClip> clip, float volumeScale) {
    Voice* v = Find(voice);
    if (!v || !clip) return;
    v->oneShots.push_back(Sound{std::move(clip), 0.0f, std::clamp(volumeScale, 0.0f, 1.0f)});
}

bool NullAudioDevice::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && (v->main || !v->oneShots.empty());
}

bool NullAudioDevice::IsMainClipPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->main;
}

int NullAudioDevice::PlayingOneShotCount(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? static_cast<int>(v->oneShots.size()) : 0;
}

float NullAudioDevice::PlayPosition(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->main ? v->main->position : 0.0f;
}

void NullAudioDevice::SetPlayPosition(VoiceId voice, float seconds) {
    Voice* v = Find(voice);
    // A jump to the very end leaves the clip stored, and so playing, until the next Advance.
    if (v && v->main) v->main->position = std::clamp(seconds, 0.0f, v->main->clip->Length());
}

void NullAudioDevice::SetListener(const Vec3& position, const Quat& rotation) {
    m_listenerPosition = position;
    m_listenerRotation = rotation;
}

void NullAudioDevice::Advance(Voice& voice, float seconds) {
    // Converts real time to clip time: 0.5 s at pitch 2 plays 1 s of the clip. The floor keeps a
    // zero or negative pitch moving forward, so sounds still end.
    const float played = seconds * std::max(voice.settings.pitch, MinimumPitch);
    if (voice.main) {
        Sound& main = *voice.main;
        const float length = main.clip->Length();
        main.position += played;
        if (voice.settings.loop) {
            // Carries the overshoot into the next round: a 3 s clip at 2.75 advanced by 0.5
            // reaches 3.25 and continues at 0.25. A step longer than the clip wraps correctly too.
            main.position = std::fmod(main.position, length);
        } else if (main.position >= length) {
            voice.main.reset();
        }
    }
    // One-shots ignore the loop setting and share the voice's pitch, so each moves by the same
    // amount.
    std::erase_if(voice.oneShots, [played](Sound& shot) {
        shot.position += played;
        return shot.position >= shot.clip->Length();
    });
}

void NullAudioDevice::Update(float realDeltaSeconds) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // times.
    if (!(realDeltaSeconds > 0.0f)) return;
    for (auto& entry : m_voices) Advance(entry.second, realDeltaSeconds);
}

std::shared_ptr<const AudioClip> NullAudioDevice::PlayingClip(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->main ? v->main->clip : nullptr;
}

float NullAudioDevice::HeardGain(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v || v->settings.mute) return 0.0f;
    // Stereo clips play flat, as on the real backend.
    const bool positional = v->main && v->main->clip->Channels() == 1;
    // With no main clip there is no distance fading, and the result is the clamped volume alone.
    const float distanceGain = positional ? DistanceGain(v->settings, m_listenerPosition) : 1.0f;
    return std::clamp(v->settings.volume, 0.0f, 1.0f) * distanceGain;
}

}  // namespace engine
