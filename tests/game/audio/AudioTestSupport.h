#pragma once
// A headless world with a fresh in-memory store and an audio manager built in code (its five
// sources as children), the sound catalogue, silent clips of exact lengths and the null device
// to listen with.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MyAudioManager.h"

namespace tromble::testing {

/// A silent mono clip of `seconds` at 1000 frames per second, so lengths are exact.
inline std::shared_ptr<engine::AudioClip> Clip(float seconds, const std::string& name = "clip") {
    const auto frames = static_cast<std::size_t>(seconds * 1000.0f);
    return engine::AudioClip::FromSamples(name, engine::PcmSamples{1000, 1, std::vector<std::int16_t>(frames)});
}

inline AudioClipData Record(float seconds, float volume = 1.0f, float radius = 45.0f,
                            const std::string& name = "clip") {
    return AudioClipData{Clip(seconds, name), radius, volume};
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetHeadless(true);
        engine::SetStore(std::make_unique<engine::KeyValueStore>());
    }

    /// An audio manager with its sources in the current world, awakened; `started` runs one frame so its Start ran.
    AudioManager& MakeManager(bool started = true) {
        engine::GameObject* root = engine::World::Get().CreateGameObject("AudioManager", false);
        auto* manager = root->AddComponent<AudioManager>();
        manager->m_dontDestroyOnLoad = false;
        manager->m_musicSourcePrimary = Child(*root, "MusicPrimary");
        manager->m_musicSourceSecondary = Child(*root, "MusicSecondary");
        manager->m_ambientSourcePrimary = Child(*root, "Ambient");
        manager->m_sfxSourceFlat = Child(*root, "SfxFlat");
        engine::AudioSource* model = Child(*root, "SfxWorld");
        model->spatialBlend = 1.0f;
        model->dopplerLevel = 0.5f;
        model->spread = 10.0f;
        model->rolloffMode = engine::AudioRollOff::Linear;
        model->minDistance = 2.0f;
        manager->m_sfxSourceWorld = model;
        root->SetActive(true);
        if (started) Frame();
        return *manager;
    }

    /// The sound catalogue in the current world, its clips set by `fill` before it wakes.
    MyAudioManager& MakeCatalogue(const std::function<void(MyAudioManager&)>& fill = {}) {
        engine::GameObject* object = engine::World::Get().CreateGameObject("MyAudioManager", false);
        auto* catalogue = object->AddComponent<MyAudioManager>();
        catalogue->m_dontDestroyOnLoad = false;
        if (fill) fill(*catalogue);
        object->SetActive(true);
        return *catalogue;
    }

    engine::NullAudioDevice& Device() {
        return dynamic_cast<engine::NullAudioDevice&>(engine::World::Get().GetSystem<engine::AudioSystem>().Device());
    }

    /// Steps the current world (the fixture's, unless a test made a newer one).
    void Frame() { engine::World::Get().Step(1.0f / 60.0f); }
    /// Plays `seconds` of 1/60 s frames.
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }

    engine::World world;

private:
    engine::AudioSource* Child(engine::GameObject& root, const char* name) {
        engine::GameObject* object = engine::World::Get().CreateGameObject(name);
        object->transform().SetParent(&root.transform(), false);
        auto* source = object->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        return source;
    }
};

}  // namespace tromble::testing
