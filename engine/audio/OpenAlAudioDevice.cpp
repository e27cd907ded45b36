/*
 * Keeps one record per voice in a map and turns its settings and clip into the state of OpenAL
 * sources. A one-shot gets a source of its own but follows the settings of the voice that started
 * it. Voices and one-shots hold their clips by strong pointers and the buffer cache by weak ones,
 * so a buffer can go once the last strong pointer is dropped. Update has to be called regularly,
 * because finished one-shots and unused buffers are collected there.
 */
#include "engine/audio/OpenAlAudioDevice.h"

#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstdio>
#include <type_traits>

namespace engine {

// The header declares ids without OpenAL types, yet the addresses of those fields go straight to
// calls such as alDeleteSources, so the two types must be identical and not merely convertible.
static_assert(std::is_same_v<ALuint, unsigned>, "source and buffer ids are stored as unsigned");

// Open fills this in step by step, so the destructor must cope with a device that never got a
// context.
struct OpenAlAudioDevice::Context {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    // The order matters: a context must not be current when it is destroyed, and a device cannot
    // be closed while it still has contexts.
    ~Context() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
};

namespace {

/// Logs and clears a pending OpenAL error; true when there was none.
bool CheckAl(const char* action) {
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR) return true;
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(error));
    Log::Error(std::string("Audio: OpenAL error ") + code + " while " + action);
    return false;
}

/// Left-handed world to right-handed OpenAL.
void ToAl(const Vec3& v, ALfloat out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

bool IsSourcePlaying(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

// OpenAL places only mono buffers in space, so this decides between a positioned and a flat
// source. A voice with no clip counts as mono; Play applies the settings again once there is a
// clip.
bool IsMono(const std::shared_ptr<const AudioClip>& clip) { return !clip || clip->Channels() == 1; }

}  // namespace

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open() {
    auto context = std::make_unique<Context>();
    context->device = alcOpenDevice(nullptr);
    if (!context->device) {
        Log::Debug("Audio: OpenAL found no output device");
        return nullptr;
    }
    context->context = alcCreateContext(context->device, nullptr);
    if (!context->context || alcMakeContextCurrent(context->context) != ALC_TRUE) {
        Log::Debug("Audio: OpenAL could not make a context on its device");
        return nullptr;
    }
    const ALCchar* name = alcGetString(context->device, ALC_DEVICE_SPECIFIER);
    Log::Info(std::string("Audio: OpenAL output on ") + (name ? name : "an unnamed device"));
    return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(std::move(context)));
}

OpenAlAudioDevice::OpenAlAudioDevice(std::unique_ptr<Context> context) : m_context(std::move(context)) {
    // Each voice picks its own roll-off curve; without the extension every voice uses the
    // inverse-distance curve.
    m_perSourceDistanceModel = alIsExtensionPresent("AL_EXT_source_distance_model") == AL_TRUE;
    if (m_perSourceDistanceModel) alEnable(AL_SOURCE_DISTANCE_MODEL);
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    CheckAl("setting the distance model");
}

// Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a source.
// StopOneShots moves one-shot sources to the free list, so that list is deleted after the loop.
// m_context is destroyed after this body, which keeps the context current for these calls.
OpenAlAudioDevice::~OpenAlAudioDevice() {
    for (auto& [id, voice] : m_voices) {
        StopOneShots(voice);
        alDeleteSources(1, &voice.source);
    }
    if (!m_freeSources.empty()) alDeleteSources(static_cast<ALsizei>(m_freeSources.size()), m_freeSources.data());
    for (auto& [id, buffer] : m_buffers) alDeleteBuffers(1, &buffer.id);
    CheckAl("closing the device");
}

VoiceId OpenAlAudioDevice::CreateVoice() {
    // The source comes first so that a failure leaves no voice in the map.
    const ALuint source = AcquireSource();
    if (source == 0) return NoVoice;
    const VoiceId id = m_nextId++;
    Voice& voice = m_voices[id];
    voice.source = source;
    // A source from the free list still carries its last user's gain, pitch and looping; this
    // overwrites them with the defaults.
    ApplyMain(voice);
    return id;
}

void OpenAlAudioDevice::DestroyVoice(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice) return;
    StopOneShots(*voice);
    ReleaseSource(voice->source);
    m_voices.erase(id);
}

void OpenAlAudioDevice::SetSettings(VoiceId id, const VoiceSettings& settings) {
    Voice* voice = Find(id);
    if (!voice) return;
    voice->settings = settings;
    ApplyMain(*voice);
    for (const OneShot& shot : voice->oneShots) ApplyOneShot(*voice, shot);
}

void OpenAlAudioDevice::SetPosition(VoiceId id, const Vec3& position) {
    Voice* voice = Find(id);
    if (!voice) return;
    voice->settings.position = position;
    if (!voice->settings.spatial) return;
    ALfloat at[3];
    ToAl(position, at);
    if (IsMono(voice->clip)) alSourcefv(voice->source, AL_POSITION, at);
    for (const OneShot& shot : voice->oneShots) {
        if (IsMono(shot.clip)) alSourcefv(shot.source, AL_POSITION, at);
    }
}

void OpenAlAudioDevice::Play(VoiceId id, std::shared_ptr<const AudioClip> clip) {
    Voice* voice = Find(id);
    if (!voice) return;
    // Stop and detach before the old clip is let go: OpenAL rejects a new buffer on a playing
    // source, and PruneBuffers could not delete a buffer still attached. The voice's one-shots
    // play on.
    alSourceStop(voice->source);
    alSourcei(voice->source, AL_BUFFER, 0);
    voice->clip = std::move(clip);
    if (!voice->clip) return;
    const ALuint buffer = BufferFor(voice->clip);
    if (buffer == 0) return;
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(buffer));
    // Mono and stereo clips need different source state, so the settings are applied again for the
    // new clip.
    ApplyMain(*voice);
    alSourcePlay(voice->source);
    CheckAl("starting a clip");
}

void OpenAlAudioDevice::Stop(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice) return;
    alSourceStop(voice->source);
    StopOneShots(*voice);
}

void OpenAlAudioDevice::PlayOneShot(VoiceId id, std::shared_ptr<const AudioClip> clip, float volumeScale) {
    Voice* voice = Find(id);
    if (!voice || !clip) return;
    const ALuint buffer = BufferFor(clip);
    if (buffer == 0) return;
    const ALuint source = AcquireSource();
    if (source == 0) return;
    OneShot& shot = voice->oneShots.emplace_back(OneShot{source, std::clamp(volumeScale, 0.0f, 1.0f), std::move(clip)});
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    // The source may come from a destroyed voice that looped, and a looping one-shot would never
    // finish and be reaped.
    alSourcei(source, AL_LOOPING, AL_FALSE);
    ApplyOneShot(*voice, shot);
    alSourcePlay(source);
    CheckAl("starting a one-shot");
}

bool OpenAlAudioDevice::IsPlaying(VoiceId id) const {
    const Voice* voice = Find(id);
    if (!voice) return false;
    return IsSourcePlaying(voice->source) ||
           std::any_of(voice->oneShots.begin(), voice->oneShots.end(),
                       [](const OneShot& shot) { return IsSourcePlaying(shot.source); });
}

bool OpenAlAudioDevice::IsMainClipPlaying(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice && IsSourcePlaying(voice->source);
}

int OpenAlAudioDevice::PlayingOneShotCount(VoiceId id) const {
    const Voice* voice = Find(id);
    if (!voice) return 0;
    return static_cast<int>(std::count_if(voice->oneShots.begin(), voice->oneShots.end(),
                                          [](const OneShot& shot) { return IsSourcePlaying(shot.source); }));
}

float OpenAlAudioDevice::PlayPosition(VoiceId id) const {
    const Voice* voice = Find(id);
    if (!voice || !IsSourcePlaying(voice->source)) return 0.0f;
    ALfloat seconds = 0.0f;
    alGetSourcef(voice->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenAlAudioDevice::SetPlayPosition(VoiceId id, float seconds) {
    Voice* voice = Find(id);
    if (!voice || !voice->clip || !IsSourcePlaying(voice->source)) return;
    // An offset at the very end is out of range for OpenAL: stay just inside the clip.
    const float last = voice->clip->Length() - 1.0f / voice->clip->SampleRate();
    // For a 2 s clip at 48000 Hz the last allowed offset is about 1.99998 s; a clip of a single
    // frame gives 0.
    alSourcef(voice->source, AL_SEC_OFFSET, std::clamp(seconds, 0.0f, std::max(last, 0.0f)));
    CheckAl("moving the play position");
}

void OpenAlAudioDevice::SetListener(const Vec3& position, const Quat& rotation) {
    ALfloat at[3];
    ToAl(position, at);
    alListenerfv(AL_POSITION, at);
    ALfloat orientation[6];
    // OpenAL takes the forward vector, then the up vector. With no rotation they come out as (0,
    // 0, -1) and (0, 1, 0).
    ToAl(rotation * Vec3(0.0f, 0.0f, 1.0f), orientation);
    ToAl(rotation * Vec3(0.0f, 1.0f, 0.0f), orientation + 3);
    alListenerfv(AL_ORIENTATION, orientation);
}

void OpenAlAudioDevice::Update(float) {
    // Reaping comes first: it detaches buffers and drops clips, so PruneBuffers can free those
    // buffers in the same call.
    for (auto& [id, voice] : m_voices) ReapOneShots(voice);
    PruneBuffers();
}

// Returns the clip's cached buffer or uploads a new one; 0 means failure. A failed upload is not
// cached, so the next play tries again.
unsigned OpenAlAudioDevice::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = m_buffers.find(clip->Id());
    if (it != m_buffers.end()) return it->second.id;
    const auto& samples = clip->Samples();
    if (samples.empty()) return 0;  // its file could not be read (logged)
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (!CheckAl("making a buffer")) return 0;
    alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(samples[0])), clip->SampleRate());
    if (!CheckAl(("uploading clip '" + clip->Name() + "'").c_str())) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    m_buffers.emplace(clip->Id(), Buffer{buffer, clip});
    return buffer;
}

unsigned OpenAlAudioDevice::AcquireSource() {
    if (!m_freeSources.empty()) {
        const ALuint source = m_freeSources.back();
        m_freeSources.pop_back();
        return source;
    }
    ALuint source = 0;
    alGenSources(1, &source);
    return CheckAl("making a source (too many sounds at once?)") ? source : 0;
}

void OpenAlAudioDevice::ReleaseSource(unsigned source) {
    // Detached here so that an idle source in the free list does not keep a buffer from being
    // deleted.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    m_freeSources.push_back(source);
}

void OpenAlAudioDevice::ApplyMain(const Voice& voice) const {
    Apply(voice.source, voice.settings, 1.0f, IsMono(voice.clip));
    alSourcei(voice.source, AL_LOOPING, voice.settings.loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioDevice::ApplyOneShot(const Voice& voice, const OneShot& shot) const {
    Apply(shot.source, voice.settings, shot.volumeScale, IsMono(shot.clip));
}

void OpenAlAudioDevice::Apply(unsigned source, const VoiceSettings& settings, float gain, bool mono) const {
    const float volume = settings.mute ? 0.0f : std::clamp(settings.volume, 0.0f, 1.0f) * gain;
    alSourcef(source, AL_GAIN, volume);
    alSourcef(source, AL_PITCH, std::max(settings.pitch, MinimumPitch));
    // A flat source sits at the listener's own position and ignores distance. All three values are
    // set because the source may have been positioned before.
    if (!settings.spatial || !mono) {
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
        return;
    }
    ALfloat at[3];
    ToAl(settings.position, at);
    const float minDistance = std::max(settings.minDistance, 1e-3f);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
    alSourcefv(source, AL_POSITION, at);
    alSourcef(source, AL_ROLLOFF_FACTOR, 1.0f);
    alSourcef(source, AL_REFERENCE_DISTANCE, minDistance);
    // The maximum is kept at or above the minimum: minDistance 2 with maxDistance 1 gives 2 for
    // both, the same limits as in DistanceGain. With a roll-off factor of 1 the clamped inverse
    // model also gives minDistance / distance, as there.
    alSourcef(source, AL_MAX_DISTANCE, std::max(settings.maxDistance, minDistance));
    if (m_perSourceDistanceModel) {
        alSourcei(source, AL_DISTANCE_MODEL,
                  settings.rollOff == AudioRollOff::Linear ? AL_LINEAR_DISTANCE_CLAMPED : AL_INVERSE_DISTANCE_CLAMPED);
    }
}

void OpenAlAudioDevice::StopOneShots(Voice& voice) {
    for (const OneShot& shot : voice.oneShots) ReleaseSource(shot.source);
    voice.oneShots.clear();
}

void OpenAlAudioDevice::ReapOneShots(Voice& voice) {
    std::erase_if(voice.oneShots, [this](const OneShot& shot) {
        if (IsSourcePlaying(shot.source)) return false;
        ReleaseSource(shot.source);
        return true;
    });
}

void OpenAlAudioDevice::PruneBuffers() {
    // A buffer whose clip is gone is attached to no source: voices and one-shots hold their clip.
    std::erase_if(m_buffers, [](auto& entry) {
        if (!entry.second.clip.expired()) return false;
        alDeleteBuffers(1, &entry.second.id);
        return true;
    });
}

}  // namespace engine
