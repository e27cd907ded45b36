// Image settings as content writes them.
#include "UiTestSupport.h"

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"

namespace {

// Builds the scene in a bare World, without the UI fixture, and runs no frame: the fields are
// checked just as loading left them.
TEST(ImageContentTest, ContentSetsAFilledImage) {
    engine::World world;
    engine::ScopedLogCapture log(engine::LogLevel::Error);
    ASSERT_TRUE(engine::SceneLoader::BuildScene(world,
                                                engine::SceneLoader::Parse(R"J({"objects": [
      {"name": "Bar", "components": [{"type": "Image", "imageType": "Filled", "fillMethod": "Vertical",
                                       "fillAmount": 0.25, "fillOrigin": 1}]}
    ]})J",
                                                                           "bar.json"),
                                                "bar.json"));
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    const engine::GameObject* bar = world.Find("Bar");
    ASSERT_NE(bar, nullptr);
    const engine::Image* image = bar->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->type, engine::ImageType::Filled);
    EXPECT_EQ(image->fillMethod, engine::FillMethod::Vertical);
    // Filled from the top, a quarter of a 100-high rectangle stays.
    engine::RectF rect{0, 0, 200, 100};
    engine::RectF uv{0, 0, 1, 1};
    // Changes both arguments in place. This rectangle is measured from the bottom, so keeping the
    // top quarter raises y to 100 - 25 = 75.
    image->ApplyFill(rect, uv);
    EXPECT_FLOAT_EQ(rect.height, 25.0f);
    EXPECT_FLOAT_EQ(rect.y, 75.0f);
}

}  // namespace
