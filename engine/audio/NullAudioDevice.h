#pragma once
/// A silent device that keeps the whole play state: which voices play what, and where in their
/// clips they are. Play positions advance only in `Update`, by the real frame time times the
/// voice's pitch, so a clip stops playing after `Length() / pitch` seconds of updates, exactly
/// as it would be heard. Used headless, when no sound card opens, and in tests.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/VoiceLookup.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

class NullAudioDevice final : public AudioDevice {
public:
    const char* Name() const override { return "null"; }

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

    /// Inspection for tests and tools.
    /// The main clip of a voice while it plays, else null.
    std::shared_ptr<const AudioClip> PlayingClip(VoiceId voice) const;
    /// Gain the main clip would be heard at: volume, mute and (for a mono clip) distance to the
    /// listener.
    float HeardGain(VoiceId voice) const;
    /// Number of live voices.
    std::size_t VoiceCount() const { return m_voices.size(); }
    const Vec3& ListenerPosition() const { return m_listenerPosition; }
    const Quat& ListenerRotation() const { return m_listenerRotation; }

private:
    struct Sound {
        std::shared_ptr<const AudioClip> clip;
        float position = 0.0f;  ///< seconds into the clip
        float volumeScale = 1.0f;
    };
    struct Voice {
        VoiceSettings settings;
        std::optional<Sound> main;
        std::vector<Sound> oneShots;
    };

    Voice* Find(VoiceId voice) { return FindVoice(m_voices, voice); }
    const Voice* Find(VoiceId voice) const { return FindVoice(m_voices, voice); }
    static void Advance(Voice& voice, float seconds);

    std::unordered_map<VoiceId, Voice> m_voices;
    VoiceId m_nextId = 1;
    Vec3 m_listenerPosition{0.0f};
    Quat m_listenerRotation = IdentityQuat();
};

}  // namespace engine
