// Canvas scaling, anchors and the rectangle maths of RectTransform.
#include "UiTestSupport.h"

namespace {

using engine::RectF;
using engine::Vec2;
using engine::Vec3;
using uitest::ExpectRect;
using uitest::RectLayout;

struct ScreenCase {
    const char* label;
    int width;
    int height;
    float match;
    float scale;
    RectF corner;  // a 200 x 100 button 20 units in from the top-right corner
    RectF inset;   // a panel stretched over the canvas with 20-unit margins
};

class CanvasLayoutTest : public uitest::UiTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CanvasLayoutTest, AnchorsFollowTheScreen) {
    const ScreenCase& c = GetParam();
    engine::Input::FeedScreen(c.width, c.height, 96.0f);
    engine::Canvas* canvas = MakeCanvas();
    canvas->referenceResolution = {720.0f, 1280.0f};
    canvas->matchWidthOrHeight = c.match;
    engine::RectTransform* corner = MakeRect(*canvas, "Corner", {{1, 1}, {1, 1}, {1, 1}, {200, 100}, {-20, -20}});
    engine::RectTransform* inset = MakeRect(*canvas, "Inset", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0}});

    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << c.label;
    ExpectRect(corner->ScreenRect(), c.corner);
    ExpectRect(inset->ScreenRect(), c.inset);
    // The corner button keeps its margin to the screen's corner in scaled pixels.
    EXPECT_NEAR(corner->ScreenRect().Right(), float(c.width) - 20.0f * c.scale, 0.1f) << c.label;
    EXPECT_NEAR(corner->ScreenRect().Bottom(), float(c.height) - 20.0f * c.scale, 0.1f) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasLayoutTest,
    ::testing::Values(
        ScreenCase{"reference portrait", 720, 1280, 0.0f, 1.0f, {500, 1160, 200, 100}, {20, 20, 680, 1240}},
        ScreenCase{"large portrait", 1080, 1920, 0.0f, 1.5f, {750, 1740, 300, 150}, {30, 30, 1020, 1860}},
        // Landscape matched on width: the canvas is 720 x 405 units.
        ScreenCase{"landscape by width",
                   1280,
                   720,
                   0.0f,
                   1280.0f / 720.0f,
                   {888.89f, 506.67f, 355.56f, 177.78f},
                   {35.56f, 35.56f, 1208.89f, 648.89f}},
        // Matched on height: 0.5625 px per unit, the canvas is 2275.6 x 1280 units.
        ScreenCase{"landscape by height",
                   1280,
                   720,
                   1.0f,
                   0.5625f,
                   {1156.25f, 652.5f, 112.5f, 56.25f},
                   {11.25f, 11.25f, 1257.5f, 697.5f}},
        // Half way on a log scale: the ratios 16/9 and 9/16 cancel out to one pixel per unit.
        ScreenCase{"landscape blended", 1280, 720, 0.5f, 1.0f, {1060, 600, 200, 100}, {20, 20, 1240, 680}}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) {
        std::string name = info.param.label;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

class RectTransformTest : public uitest::UiTest {};

TEST_F(RectTransformTest, ScaleOfAParentScalesChildrenAboutItsPivot) {
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* panel = MakeRect(*canvas, "Panel",
                                            {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, {0, 0}});
    panel->transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    engine::RectTransform* icon = MakeRect(*panel, "Icon", {{0, 1}, {0, 1}, {0, 1}, {100, 100}, {0, 0}});

    ExpectRect(panel->ScreenRect(), {260, 540, 200, 200});
    ExpectRect(icon->ScreenRect(), {260, 690, 50, 50});
    const Vec3 centre = icon->WorldPosition();
    EXPECT_NEAR(centre.x, 285.0f, 0.01f);
    EXPECT_NEAR(centre.y, 715.0f, 0.01f);

    // Moving to a screen point goes through the parent's scale: 75 pixels are 150 units.
    icon->SetWorldPosition({360.0f, 640.0f, 5.0f});
    EXPECT_NEAR(icon->WorldPosition().x, 360.0f, 0.01f);
    EXPECT_NEAR(icon->WorldPosition().y, 640.0f, 0.01f);
    EXPECT_NEAR(icon->anchoredPosition().x, 150.0f, 0.01f);
    EXPECT_NEAR(icon->anchoredPosition().y, -150.0f, 0.01f);
}

TEST_F(RectTransformTest, AnchoredPositionIsTheTransformsLocalPosition) {
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* box = MakeRect(*canvas, "Box", {});
    box->transform().SetLocalPosition({30.0f, -40.0f, 7.0f});  // as an animation clip writes it
    EXPECT_EQ(box->anchoredPosition(), Vec2(30.0f, -40.0f));
    ExpectRect(box->ScreenRect(), {340, 550, 100, 100});
    box->SetAnchoredPosition({0.0f, 0.0f});
    EXPECT_EQ(box->transform().localPosition().z, 7.0f);
}

TEST_F(RectTransformTest, ObjectsWithoutRectTransformPassTheirParentsRectangleThrough) {
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* panel = MakeRect(*canvas, "Panel", {{0, 0}, {0, 0}, {0, 0}, {300, 200}, {10, 10}});
    engine::GameObject* group = world.CreateGameObject("Group");
    group->transform().SetParent(&panel->transform(), false);
    engine::RectTransform* fill = MakeRect(group->transform(), "Fill", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    ExpectRect(fill->ScreenRect(), {10, 10, 300, 200});
}

TEST_F(RectTransformTest, LocalRectIsRelativeToThePivot) {
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* bar = MakeRect(*canvas, "Bar", {{0, 0}, {1, 0}, {0.25f, 1.0f}, {-20, 50}, {0, 0}});
    ExpectRect(bar->rect(), {-175.0f, -50.0f, 700.0f, 50.0f});
}

TEST(RectOverlapTest, OpenIntervalsOnBothAxes) {
    struct Case {
        const char* label;
        RectF a;
        RectF b;
        bool overlaps;
    };
    const Case cases[] = {
        {"crossing", {0, 0, 10, 10}, {5, 5, 10, 10}, true},
        {"inside", {0, 0, 10, 10}, {2, 2, 1, 1}, true},
        {"touching edges", {0, 0, 10, 10}, {10, 0, 10, 10}, false},
        {"apart vertically", {0, 0, 10, 10}, {0, 20, 10, 10}, false},
        {"overlapping x only", {0, 0, 10, 10}, {5, 11, 10, 10}, false},
        // An inverted rectangle is not normalised, so it overlaps nothing.
        {"negative size", {10, 10, -10, -10}, {2, 2, 5, 5}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::RectTransform::Overlaps(c.a, c.b), c.overlaps) << c.label;
        EXPECT_EQ(engine::RectTransform::Overlaps(c.b, c.a), c.overlaps) << c.label << " (swapped)";
    }
}

TEST_F(RectTransformTest, LocalOverlapComparesEachRectInItsOwnSpace) {
    // Far apart on screen, yet both local rectangles sit around their own pivot.
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* left = MakeRect(*canvas, "Left", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {60, 60}});
    engine::RectTransform* right = MakeRect(*canvas, "Right", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {100, 100}, {-60, -60}});
    engine::RectTransform* shifted = MakeRect(*canvas, "Shifted", {{0, 0}, {0, 0}, {-1.0f, 0.5f}, {100, 100}, {0, 0}});
    EXPECT_FALSE(engine::RectTransform::Overlaps(left->ScreenRect(), right->ScreenRect()));
    EXPECT_TRUE(left->OverlapsLocal(*right));
    // A pivot outside the rectangle moves the local rect off the origin: x from 100 to 200.
    EXPECT_FALSE(left->OverlapsLocal(*shifted));
}

TEST_F(RectTransformTest, BadReferenceResolutionFallsBackToOnePixelPerUnit) {
    engine::GameObject* object = world.CreateGameObject("Canvas", false);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->referenceResolution = {0.0f, 1280.0f};
    engine::ScopedLogCapture log;
    object->SetActive(true);
    EXPECT_TRUE(log.Contains("referenceResolution must be positive"));
    EXPECT_EQ(canvas->ScaleFactor(), 1.0f);
}

}  // namespace
