#pragma once
/// Sound output through OpenAL Soft. Each voice owns one OpenAL source for its main clip;
/// one-shots borrow sources from a shared free list and give them back once finished (in
/// `Update`). Clips are uploaded to OpenAL buffers on first play and the buffers are freed once
/// no `AudioClip` holds them any more.
///
/// World coordinates are left-handed (+Z forward) and OpenAL's are right-handed (-Z forward):
/// positions and directions cross over with Z negated. Flat voices and stereo clips play
/// relative to the listener with no attenuation.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/VoiceLookup.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class OpenAlAudioDevice final : public AudioDevice {
public:
    /// Opens the default output device. Returns null (and logs at debug level why) when there
    /// is no device or no context can be made; the caller then runs silent. On machines with no
    /// sound card set `ALSOFT_DRIVERS=null` before the first call for a silent working device.
    static std::unique_ptr<OpenAlAudioDevice> Open();
    ~OpenAlAudioDevice() override;
    OpenAlAudioDevice(const OpenAlAudioDevice&) = delete;
    OpenAlAudioDevice& operator=(const OpenAlAudioDevice&) = delete;

    const char* Name() const override { return "OpenAL"; }

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void SetSettings(VoiceId voice, const VoiceSettings& settings) override;
    void SetPosition(VoiceId voice, const Vec3& position) override;
    void Play(VoiceId voice, std::shared_ptr<const AudioClip> clip) override;
    void Stop(VoiceId voice) override;
    void PlayOneShot(VoiceId voice, std::shared_ptr<const AudioClip> clip, float volumeScale) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsMainClipPlaying(VoiceId voice) const override;
    int PlayingOneShotCount(VoiceId voice) const override;
    float PlayPosition(VoiceId voice) const override;
    void SetPlayPosition(VoiceId voice, float seconds) override;
    void SetListener(const Vec3& position, const Quat& rotation) override;
    void Update(float realDeltaSeconds) override;

    /// Number of OpenAL buffers currently uploaded (one per clip in use).
    std::size_t BufferCount() const { return m_buffers.size(); }

private:
    struct Context;
    struct OneShot {
        unsigned source = 0;
        float volumeScale = 1.0f;
        std::shared_ptr<const AudioClip> clip;
    };
    struct Voice {
        VoiceSettings settings;
        unsigned source = 0;
        std::shared_ptr<const AudioClip> clip;
        std::vector<OneShot> oneShots;
    };
    struct Buffer {
        unsigned id = 0;
        std::weak_ptr<const AudioClip> clip;
    };

    explicit OpenAlAudioDevice(std::unique_ptr<Context> context);
    Voice* Find(VoiceId voice) { return FindVoice(m_voices, voice); }
    const Voice* Find(VoiceId voice) const { return FindVoice(m_voices, voice); }
    unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
    unsigned AcquireSource();
    void ReleaseSource(unsigned source);
    void ApplyMain(const Voice& voice) const;
    void ApplyOneShot(const Voice& voice, const OneShot& shot) const;
    void Apply(unsigned source, const VoiceSettings& settings, float gain, bool mono) const;
    void StopOneShots(Voice& voice);
    void ReapOneShots(Voice& voice);
    void PruneBuffers();

    std::unique_ptr<Context> m_context;
    bool m_perSourceDistanceModel = false;
    std::unordered_map<VoiceId, Voice> m_voices;
    VoiceId m_nextId = 1;
    std::unordered_map<std::uint64_t, Buffer> m_buffers;
    std::vector<unsigned> m_freeSources;
};

}  // namespace engine
