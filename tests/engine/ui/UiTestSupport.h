#pragma once
// Shared fixture for UI tests: a World stepped at 60 frames per second whose frames sample
// engine::Input, with the input of the next frame queued by the test, and small builders for
// canvases and rectangles.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

/// Writes every pointer notification it gets into the journal as "NAME.event".
struct PointerRecorder : engine::Component,
                         engine::IPointerDownHandler,
                         engine::IPointerUpHandler,
                         engine::IPointerEnterHandler,
                         engine::IPointerExitHandler,
                         engine::IPointerClickHandler {
    void Note(const char* what) { Journal().push_back(name() + "." + what); }
    void OnPointerDown(const engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(const engine::PointerEventData&) override { Note("up"); }
    void OnPointerEnter(const engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const engine::PointerEventData&) override { Note("exit"); }
    void OnPointerClick(const engine::PointerEventData&) override { Note("click"); }
};

struct RectLayout {
    engine::Vec2 anchorMin{0.5f};
    engine::Vec2 anchorMax{0.5f};
    engine::Vec2 pivot{0.5f};
    engine::Vec2 sizeDelta{100.0f};
    engine::Vec2 position{0.0f};
};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        engine::Input::Reset();
        engine::Input::FeedScreen(720, 1280, 96.0f);
        world.inputHook = [this] {
            engine::Input::BeginFrame(world.Time().unscaledTime, m_frame++);
            for (auto& feed : m_queued) feed();
            m_queued.clear();
        };
    }
    void TearDown() override { engine::Input::Reset(); }

    /// Runs one frame; `feed` runs right after the frame's input was cleared (like an input source).
    void Frame(std::function<void()> feed = {}) {
        if (feed) m_queued.push_back(std::move(feed));
        world.Step(1.0f / 60.0f);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void TouchDown(engine::Vec2 p) {
        Frame([p] { engine::Input::FeedTouchBegan(1, p); });
    }
    void TouchMove(engine::Vec2 p) {
        Frame([p] { engine::Input::FeedTouchMoved(1, p); });
    }
    void TouchUp(engine::Vec2 p) {
        Frame([p] { engine::Input::FeedTouchEnded(1, p); });
    }
    /// Press, slide in `steps` frames to `to`, release there.
    void TouchDrag(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
        TouchDown(from);
        for (int i = 1; i <= steps; ++i) TouchMove(from + (to - from) * (float(i) / float(steps)));
        TouchUp(to);
    }
    void Tap(engine::Vec2 p) {
        TouchDown(p);
        TouchUp(p);
    }

    engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->AddComponent<engine::RectTransform>();
        auto* canvas = object->AddComponent<engine::Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }
    engine::RectTransform* MakeRect(engine::Component& parent, const std::string& name, const RectLayout& layout) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->transform().SetParent(&parent.transform(), false);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->anchorMin = layout.anchorMin;
        rect->anchorMax = layout.anchorMax;
        rect->pivot = layout.pivot;
        rect->sizeDelta = layout.sizeDelta;
        rect->SetAnchoredPosition(layout.position);
        return rect;
    }
    /// A rectangle with an Image (a raycast target).
    engine::Image* MakeImage(engine::Component& parent, const std::string& name, const RectLayout& layout) {
        return MakeRect(parent, name, layout)->gameObject().AddComponent<engine::Image>();
    }

    engine::World world;

private:
    std::vector<std::function<void()>> m_queued;
    std::int64_t m_frame = 0;
};

/// Rectangles equal to a tenth of a pixel.
inline void ExpectRect(const engine::RectF& actual, const engine::RectF& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.1f);
    EXPECT_NEAR(actual.y, expected.y, 0.1f);
    EXPECT_NEAR(actual.width, expected.width, 0.1f);
    EXPECT_NEAR(actual.height, expected.height, 0.1f);
}

}  // namespace uitest
