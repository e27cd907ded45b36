// Slider values: range, whole numbers, change events and pointer input.
#include "UiTestSupport.h"

#include "engine/ui/Slider.h"

namespace {

// Drives one slider through its setters and through touches, and checks the value, the events it
// sends and the fill it moves. The fixture puts the slider on an image track, gives it a stretched
// fill rectangle and appends each OnValueChanged argument to `changes`. Touch helpers of the base
// fixture each step one world frame, so the slider's reaction can be checked directly after the
// call.
class SliderTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Canvas* canvas = MakeCanvas();
        // 400 wide, from x = 160 to 560.
        engine::Image* track = MakeImage(*canvas, "Track",
                                         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 40}, {0, 0}});
        slider = track->gameObject().AddComponent<engine::Slider>();
        fill = MakeRect(*track, "Fill", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        slider->fillRect = fill;
        subscription = slider->OnValueChanged.Subscribe([this](float value) { changes.push_back(value); });
    }
    engine::Slider* slider = nullptr;
    engine::RectTransform* fill = nullptr;
    std::vector<float> changes;
    engine::Subscription subscription;
};

TEST_F(SliderTest, ValuesAreClampedAndRounded) {
    struct Case {
        float min;
        float max;
        bool whole;
        float input;
        float expected;
    };
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f},  {0, 1, false, -3.0f, 0.0f},   {0, 1, false, 1.5f, 1.0f},
        {10, 20, true, 14.6f, 15.0f}, {10, 20, true, 25.0f, 20.0f}, {10, 20, true, 3.0f, 10.0f},
        {-5, 5, false, 0.0f, 0.0f},   {1, 0, false, 2.0f, 1.0f},  // a reversed range still bounds the value
    };
    for (const Case& c : cases) {
        // The same slider serves all cases, so the value left by one case is outside the next
        // range at times (1 before 10..20). SetValue has to work from the current fields, not from
        // a range seen earlier.
        slider->minValue = c.min;
        slider->maxValue = c.max;
        slider->wholeNumbers = c.whole;
        slider->SetValue(c.input);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.min << ".." << c.max << " set to " << c.input;
    }
}

TEST_F(SliderTest, ChangeEventOnlyForRealChanges) {
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    // 7 is clamped to 1, and the event carries the clamped value, not the input.
    slider->SetValue(7.0f);
    slider->SetValue(2.0f);  // clamped to 1 again: no change
    // The silent setter still has to move the fill: the anchor follows to 0.1 while `changes`
    // stays at two entries.
    slider->SetValueWithoutNotify(0.1f);
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(slider->value(), 0.1f);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.1f);
}

TEST_F(SliderTest, PointerSetsTheValueAlongTheTrack) {
    slider->minValue = 0.0f;
    slider->maxValue = 10.0f;
    slider->wholeNumbers = true;
    TouchDown({260.0f, 640.0f});  // a quarter in: 2.5 rounds to 3 (away from zero)
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    // (520 - 160) / 400 = 0.9, so this gives 9. The next move leaves the track, yet the slider
    // pressed first keeps following the finger and stops at its maximum.
    TouchMove({520.0f, 640.0f});
    TouchMove({900.0f, 640.0f});  // beyond the end
    TouchUp({900.0f, 640.0f});
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
    slider->SetInteractable(false);
    // x = 200 is a tenth in and would give 1, so an unchanged 10 shows that the tap was ignored.
    Tap({200.0f, 640.0f});
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
}

}  // namespace
