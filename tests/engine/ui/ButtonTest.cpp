// Buttons built from content: click lists, interactable states, the tint and clicks from code.
#include "UiTestSupport.h"

#include "engine/content/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using uitest::Journal;
using Strings = std::vector<std::string>;

// Records every call of its reflected Note operation in the journal. The code listener writes to
// that same journal, so one list shows both who was called and in which order.
struct ClickProbe : engine::Component {
    void Note(std::string what) { Journal().push_back(std::move(what)); }
    static void Reflect(engine::TypeBuilder<ClickProbe>& type) { type.Operation("Note", &ClickProbe::Note); }
};
TROMBLE_COMPONENT(ClickProbe);

// The probe carries the id that both onClick entries point at as "@probe"; their args "first" and
// "second" tell the two calls apart in the journal.
constexpr const char* kScene = R"({"objects": [
  {"id": "canvas", "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
   "children": [
     {"id": "probe", "name": "Probe", "active": true, "components": [{"type": "ClickProbe"}]},
     {"name": "Play", "active": true, "components": [
        {"type": "RectTransform", "sizeDelta": [200, 100], "anchoredPosition": [0, -100]},
        {"type": "Image", "color": "#FF8000"},
        {"type": "Button", "pressedColor": [0.5, 0.5, 0.5, 1], "onClick": [
           {"target": "@probe", "component": "ClickProbe", "op": "Note", "arg": "first"},
           {"target": "@probe", "component": "ClickProbe", "op": "Note", "arg": "second"}]}]}]}]})";

class ButtonTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Build();
    }
    // Also called in the middle of a test to replace a destroyed scene, so it empties the journal
    // and sets every member anew. An ASSERT in here returns from Build alone, not from the test
    // that called it.
    void Build() {
        Journal().clear();
        engine::ScopedLogCapture log;
        ASSERT_TRUE(
            engine::SceneLoader::BuildScene(world, engine::SceneLoader::Parse(kScene, "button.json"), "button.json"));
        // Anything logged while the scene is built counts as a failure, so a misspelt field that
        // merely logs would not go unnoticed.
        for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;
        ASSERT_NE(world.Find("Play"), nullptr);
        button = world.Find("Play")->GetComponent<engine::Button>();
        image = world.Find("Play")->GetComponent<engine::Image>();
        codeClick = button->onClick.Subscribe([] { Journal().push_back("code"); });
        Frame();  // starts everything
    }
    // The button's centre: the middle of a 720 x 1280 screen is (360, 640), and the anchored
    // position moves it down by 100.
    static constexpr engine::Vec2 kOnButton{360.0f, 540.0f};
    engine::Button* button = nullptr;
    engine::Subscription codeClick;
    engine::Image* image = nullptr;
};

TEST_F(ButtonTest, ContentIsReadIntoTheLayout) {
    EXPECT_EQ(world.Find("Play")->transform().localPosition(), engine::Vec3(0.0f, -100.0f, 0.0f));
    // 360 - 100 = 260 and 540 - 50 = 490, measured from the bottom-left corner.
    uitest::ExpectRect(world.Find("Play")->GetComponent<engine::RectTransform>()->ScreenRect(), {260, 490, 200, 100});
    // The scene names no target graphic, so the button has to have taken the Image on its own
    // object.
    EXPECT_EQ(button->targetGraphic.Get(), image);
}

TEST_F(ButtonTest, TapRunsContentCallsThenCodeListeners) {
    Tap(kOnButton);
    EXPECT_EQ(Journal(), (Strings{"first", "second", "code"}));
    // Left of the button, which starts at x = 260, so the count stays at three.
    Tap({50.0f, 50.0f});
    EXPECT_EQ(Journal().size(), 3u);
}

TEST_F(ButtonTest, ClickFromCodeBehavesAsATap) {
    button->Click();
    EXPECT_EQ(Journal(), (Strings{"first", "second", "code"}));
    // Content can bind it too, as an operation.
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().TypeOf(*button);
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->FindOperation("Click"), nullptr);
    // Each click adds three entries, so the call through the operation brings the journal to six.
    info->FindOperation("Click")->invoke(*button, {});
    EXPECT_EQ(Journal().size(), 6u);
}

TEST_F(ButtonTest, NotInteractableIgnoresTapsAndCodeClicks) {
    struct Case {
        const char* label;
        std::function<void(engine::Button&)> disable;
    };
    const Case cases[] = {
        {"own flag", [](engine::Button& b) { b.SetInteractable(false); }},
        {"canvas group",
         [](engine::Button& b) {
             // The group goes on the canvas, the button's parent, to show that the state is
             // inherited from above.
             b.transform().parent()->gameObject().AddComponent<engine::CanvasGroup>()->interactable = false;
         }},
        {"inactive", [](engine::Button& b) { b.gameObject().SetActive(false); }},
        {"disabled", [](engine::Button& b) { b.SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        c.disable(*button);
        // Gives the change a frame to take effect before the input arrives.
        Frame();
        Tap(kOnButton);
        button->Click();
        EXPECT_TRUE(Journal().empty()) << c.label;
        // The old canvas goes before Build looks up "Play" by name, so that button and image point
        // into the new scene.
        world.Destroy(world.Find("Canvas"));
        Frame();
        Build();  // a fresh scene for the next case
    }
}

TEST_F(ButtonTest, TintShowsPressedAndDisabledLooks) {
    const engine::Color authored = image->color;
    TouchDown(kOnButton);
    EXPECT_EQ(image->tint(), button->pressedColor);
    TouchMove({50.0f, 50.0f});  // slid off while held: back to normal
    EXPECT_EQ(image->tint(), button->normalColor);
    TouchUp({50.0f, 50.0f});
    // Writes the field directly instead of calling SetInteractable, so the tint is checked after
    // the next frame.
    button->interactable = false;
    Frame();
    EXPECT_EQ(image->tint(), button->disabledColor);
    // The tint is multiplied in when drawing; the authored colour itself must stay as content set
    // it.
    EXPECT_EQ(image->DrawColor(), authored * button->disabledColor);
    EXPECT_EQ(image->color, authored);
}

}  // namespace
