#pragma once
// A world whose frames take pointer events fed like an input source, and a journal of the
// one-finger input events.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "game/player/UserInput.h"

namespace tromble::testing {

/// An input source that feeds, at the start of the next frame, what the test queued.
class QueuedInput : public engine::InputSource {
public:
    std::vector<std::function<void()>> pending;
    void ApplyFrame(double, std::int64_t) override {
        for (auto& feed : std::exchange(pending, {})) feed();
    }
};

class InputWorldTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::Input::Reset();
        auto source = std::make_unique<QueuedInput>();
        m_source = source.get();
        engine::Input::SetSource(std::move(source));
        world.inputHook = [this] { engine::Input::BeginFrame(world.Time().unscaledTime, m_frame++); };
    }
    void TearDown() override { engine::Input::Reset(); }

    /// Runs one frame; `feed` runs right after the frame's input edges were cleared.
    void Frame(std::function<void()> feed = {}) {
        if (feed) m_source->pending.push_back(std::move(feed));
        world.Step(kFrame);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    /// Runs frames until `seconds` of frame time have passed (at least one frame).
    void Seconds(float seconds) {
        const int count = std::max(1, static_cast<int>(seconds / kFrame + 0.5f));
        Frames(count);
    }
    void Press(engine::Vec2 at = {360.0f, 640.0f}) {
        Frame([at] { engine::Input::FeedPointerDown(at); });
    }
    void MoveTo(engine::Vec2 to) {
        Frame([to] { engine::Input::FeedPointerMove(to); });
    }
    void Release() {
        Frame([] { engine::Input::FeedPointerUp(); });
    }
    /// Press and release in the next frame: a tap of one frame.
    void Tap(engine::Vec2 at = {360.0f, 640.0f}) {
        Press(at);
        Release();
    }
    /// Press at `from`, move to `to` in `steps` frames, release at the end.
    void Swipe(engine::Vec2 from, engine::Vec2 to, int steps = 3) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (float(i) / float(steps)));
        Release();
    }

    engine::World world;

private:
    QueuedInput* m_source = nullptr;
    std::int64_t m_frame = 0;
};

/// Records the input events in the order they are raised, while it lives.
class InputJournal {
public:
    InputJournal() {
        m_subscriptions.push_back(UserInput::OnDown.Subscribe([this] { events.push_back("Down"); }));
        m_subscriptions.push_back(UserInput::OnDelayedDown.Subscribe([this] { events.push_back("DelayedDown"); }));
        m_subscriptions.push_back(UserInput::OnUp.Subscribe([this] { events.push_back("Up"); }));
        m_subscriptions.push_back(UserInput::OnForcedUp.Subscribe([this] { events.push_back("ForcedUp"); }));
    }
    /// Also records swipes ("Swipe") and keeps their vectors.
    void ListenToSwipes() {
        m_swipe = UserInput::OnSwipe.Subscribe([this](engine::Vec3 v) {
            events.push_back("Swipe");
            swipes.push_back(v);
        });
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    std::vector<engine::Vec3> swipes;

private:
    std::vector<engine::Subscription> m_subscriptions;
    engine::Subscription m_swipe;
};

}  // namespace tromble::testing
