// The report's "ui" section: which buttons are listed, their labels, rectangles as screen
// fractions, and when a listed button can really be pressed.
#include "UiTestSupport.h"

#include "engine/content/SceneLoader.h"
#include "engine/ui/UiReport.h"

namespace {

// 720 x 1280 screen, canvas at the reference resolution: one canvas unit is one pixel.
constexpr const char* kScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Play", "components": [
       {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
        "sizeDelta": [360, 128], "anchoredPosition": [180, 64]},
       {"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Label", "components": [
       {"type": "RectTransform"}, {"type": "Text", "text": "开始", "raycastTarget": false}]}]},
    {"name": "Locked", "components": [
       {"type": "RectTransform", "sizeDelta": [100, 100], "anchoredPosition": [0, 300]},
       {"type": "Image"}, {"type": "Button", "interactable": false}]},
    {"name": "Hidden", "active": false, "components": [
       {"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
    {"name": "Away", "components": [
       {"type": "RectTransform", "sizeDelta": [100, 100], "anchoredPosition": [900, 0]},
       {"type": "Image"}, {"type": "Button"}]},
    {"name": "Covered", "components": [
       {"type": "RectTransform", "sizeDelta": [100, 100], "anchoredPosition": [0, -300]},
       {"type": "Image"}, {"type": "Button"}]},
    {"name": "Shade", "components": [
       {"type": "RectTransform", "sizeDelta": [200, 200], "anchoredPosition": [0, -300]}, {"type": "Image"}]}
  ]}]})";

// Builds the scene from JSON, steps one frame and collects the report, then looks at it as a map
// from button name to JSON entry. The tests only read that map, so each one starts from a fresh
// world and the same layout. Names in the scene have to stay unique, since a second entry of the
// same name would replace the first and change the count.
class UiReportTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test looks up entries of
        // a scene that was not built.
        ASSERT_TRUE(engine::SceneLoader::BuildScene(world, engine::SceneLoader::Parse(kScene, "ui.json"), "ui.json"));
        Frame();
        for (const auto& entry : engine::UiReport::Collect(world)) entries[entry["name"].get<std::string>()] = entry;
    }
    std::map<std::string, nlohmann::json> entries;
};

TEST_F(UiReportTest, ListsActiveButtonsOnlyWithLabelAndScreenFractions) {
    // Five objects carry a Button and the inactive one is left out. Shade has an Image but no
    // Button, so it does not count either.
    EXPECT_EQ(entries.size(), 4u);
    EXPECT_FALSE(entries.contains("Hidden"));
    const nlohmann::json& play = entries.at("Play");
    EXPECT_EQ(play["text"], "开始");
    // 180/720, 64/1280, 360/720 and 128/1280, measured from the bottom left. JSON numbers compare
    // exactly, without a tolerance, so a float 0.05 widened to double would not match.
    EXPECT_EQ(play["rect"], nlohmann::json({0.25, 0.05, 0.5, 0.1}));
    // Locked has no Text child: the key is absent, not an empty string.
    EXPECT_FALSE(entries.at("Locked").contains("text"));
}

TEST_F(UiReportTest, PressableNeedsInteractableOnScreenAndUncovered) {
    struct Case {
        const char* name;
        bool interactable;
        bool pressable;
    };
    // Each failing case breaks one condition. Locked is only switched off; Away, offset by 900
    // with a width of 100, lies to the right of the 720 wide screen; Covered sits under Shade, a
    // later sibling twice its size at the same place. The last two still report `interactable` as
    // true, because that flag does not depend on position.
    for (const Case& c : {Case{"Play", true, true}, Case{"Locked", false, false}, Case{"Away", true, false},
                          Case{"Covered", true, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(entries.at(c.name)["interactable"], c.interactable);
        EXPECT_EQ(entries.at(c.name)["pressable"], c.pressable);
    }
}

}  // namespace
