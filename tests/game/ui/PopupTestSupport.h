#pragma once
// Shared fixture for the popup tests: a World stepped at 60 frames per second whose frames
// sample engine::Input (with the next frame's input queued by the test), and builders for a
// popup manager and popups with short appear and disappear clips.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupManager.h"

namespace popuptest {

/// Frames a test clip plays for (0.1 s at 60 frames per second).
inline constexpr int kClipFrames = 6;

/// A Once clip of 0.1 s scaling the child at `path` (the animated object itself when empty) from
/// `from` to `to` along x.
inline std::shared_ptr<engine::AnimationClip> MakeScaleClip(const std::string& name, float from, float to,
                                                            const std::string& path = "Content") {
    const nlohmann::json json = {
        {"name", name},
        {"length", kClipFrames / 60.0},
        {"curves", {{{"path", path}, {"property", "localScale.x"}, {"keys", {{0, from}, {kClipFrames / 60.0, to}}}}}}};
    return engine::AnimationClip::FromJson(json, "test clip", name);
}

class PopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Input::Reset();
        engine::Input::FeedScreen(720, 1280, 96.0f);
        engine::Application::ClearQuitRequest();
        world.inputHook = [this] {
            engine::Input::BeginFrame(world.Time().unscaledTime, m_frame++);
            for (auto& feed : m_queued) feed();
            m_queued.clear();
        };
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Application::ClearQuitRequest();
    }

    /// Runs one frame; `feed` runs right after the frame's input was cleared.
    void Frame(std::function<void()> feed = {}) {
        if (feed) m_queued.push_back(std::move(feed));
        world.Step(1.0f / 60.0f);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    /// A frame in which the back key goes down, then one in which it comes up.
    void PressBackKey() {
        Frame([] { engine::Input::FeedKeyDown("Escape"); });
        Frame([] { engine::Input::FeedKeyUp("Escape"); });
    }
    /// Steps frames until no popup acts (at most `limit`); returns how many were stepped.
    int SettleFrames(int limit = 60) {
        int frames = 0;
        while (manager && manager->PopupActing() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }

    tromble::PopupManager* MakeManager() {
        manager = world.CreateGameObject("PopupManager")->AddComponent<tromble::PopupManager>();
        return manager;
    }

    /// A popup object with a "Content" child, animated by 0.1 s clips unless `animated` is false.
    template <class T = tromble::Popup>
    T* MakePopup(const std::string& name, bool animated = true) {
        engine::GameObject* object = world.CreateGameObject(name, false);
        engine::GameObject* content = world.CreateGameObject("Content");
        content->transform().SetParent(&object->transform(), false);
        T* popup = object->AddComponent<T>();
        popup->m_content = content;
        if (animated) {
            popup->m_animator = object->AddComponent<engine::Animation>();
            popup->m_appearAnimation = MakeScaleClip(name + "Appear", 0.5f, 1.0f);
            popup->m_disappearAnimation = MakeScaleClip(name + "Disappear", 1.0f, 0.25f);
        }
        object->SetActive(true);
        return popup;
    }

    static bool Shown(const tromble::Popup* popup) { return popup->m_content && popup->m_content->activeSelf(); }
    /// The stack, bottom first, by object name.
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (const auto& popup : manager->Popups()) names.push_back(popup ? popup->name() : "(gone)");
        return names;
    }

    engine::World world;
    tromble::PopupManager* manager = nullptr;

private:
    std::vector<std::function<void()>> m_queued;
    std::int64_t m_frame = 0;
};

}  // namespace popuptest
