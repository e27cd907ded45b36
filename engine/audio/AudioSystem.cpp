/*
 * Owns the device and drives it once a frame from the lists of enabled sources and listeners.
 * Those components add and remove themselves, and AfterLateUpdate pushes source settings, then the
 * listener's placement, then the elapsed time, so the device advances with this frame's values.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/CreateAudioDevice.h"
#include "engine/core/Application.h"

namespace engine {

namespace {

template <class T>
void Remove(std::vector<Ref<T>>& list, const T& item) {
    // Clears out entries whose object is gone along with the one asked for.
    std::erase_if(list, [&item](const Ref<T>& entry) { return !entry || entry.Get() == &item; });
}

}  // namespace

AudioSystem::AudioSystem() : m_device(CreateAudioDevice(Application::IsHeadless())) {}

void AudioSystem::AddSource(AudioSource& source) { m_sources.emplace_back(&source); }
void AudioSystem::RemoveSource(AudioSource& source) { Remove(m_sources, source); }
void AudioSystem::AddListener(AudioListener& listener) { m_listeners.emplace_back(&listener); }
void AudioSystem::RemoveListener(AudioListener& listener) { Remove(m_listeners, listener); }

AudioListener* AudioSystem::ActiveListener() const {
    // Walks from the newest entry back: with A then B enabled B hears, and once B is removed A
    // takes over again.
    for (auto it = m_listeners.rbegin(); it != m_listeners.rend(); ++it)
        if (AudioListener* listener = it->Get()) return listener;
    return nullptr;
}

void AudioSystem::AfterLateUpdate(float /*deltaTime*/) {
    for (const Ref<AudioSource>& source : m_sources)
        if (source) source->Sync();
    if (const AudioListener* listener = ActiveListener())
        m_device->SetListener(listener->transform().position(), listener->transform().rotation());
    // Sound runs on real time: a paused or slowed game still hears its clips end on time.
    const World* world = World::Current();
    // Without a current world the device is still updated, but by zero seconds.
    m_device->Update(world ? world->Time().unscaledDeltaTime : 0.0f);
}

}  // namespace engine
