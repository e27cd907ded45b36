#pragma once
/// The world's sound output: owns the audio device and keeps it in step with the scene. Made by
/// the first audio source or listener of a world (`World::GetSystem<AudioSystem>()`).
///
/// The device is the silent null device when `Application::IsHeadless()`, otherwise OpenAL (or
/// the null device, with one log line, when no output opens). After the late updates of every
/// frame the system hands each enabled source's settings and position to the device, places the
/// listener, and advances the device by the frame's real (unscaled) time.
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"

namespace engine {

class AudioListener;
class AudioSource;

class AudioSystem : public WorldSystem {
public:
    AudioSystem();

    AudioDevice& Device() { return *m_device; }

    /// Enabled sources, followed every frame (sources call these from OnEnable / OnDisable).
    void AddSource(AudioSource& source);
    void RemoveSource(AudioSource& source);
    /// Enabled listeners; the most recently added live one hears.
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);
    /// The listener in use, or null.
    AudioListener* ActiveListener() const;

    void AfterLateUpdate(float deltaTime) override;

private:
    std::unique_ptr<AudioDevice> m_device;
    std::vector<Ref<AudioSource>> m_sources;
    std::vector<Ref<AudioListener>> m_listeners;
};

}  // namespace engine
