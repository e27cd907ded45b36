// The draw list handed to the renderer: order, pixels, colours, clipping, fills and text sizes.
#include "UiTestSupport.h"

#include <variant>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawItem.h"

namespace {

using engine::UIDrawItem;
using uitest::ExpectRect;

class DrawItemsTest : public uitest::UiTest {};

// The layout braces give anchor minimum, anchor maximum, pivot, size delta and anchored position,
// in that order. Layout is measured from the bottom left, while draw items are measured from the
// top left.
TEST_F(DrawItemsTest, CanvasesAndSiblingsDrawBottomFirstInTopLeftPixels) {
    engine::Input::FeedScreen(1080, 1920, 96.0f);  // 1.5 pixels per unit
    // The upper canvas is made first on purpose: if creation order decided instead of the sorting
    // order, Dialog would come out first and the test would fail.
    engine::Canvas* top = MakeCanvas("Top", 2);
    engine::Canvas* bottom = MakeCanvas("Bottom", 0);
    MakeImage(*top, "Dialog", {{0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -10}});
    engine::Image* back = MakeImage(*bottom, "Back", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // The default layout is a centred 100 x 100 square.
    engine::Image* front = MakeImage(*bottom, "Front", {});
    engine::Text* label = MakeRect(front->transform(), "Label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
                              ->gameObject()
                              .AddComponent<engine::Text>();
    label->text = "提示";
    label->fontSize = 20;
    label->alignment = engine::TextAnchor::LowerRight;
    back->color = {1.0f, 0.0f, 0.0f, 1.0f};

    const std::vector<UIDrawItem> items = engine::CollectUIDrawItems(world);
    // Stops the test here on a wrong count, since the lines below index into the list.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].color, back->color);
    ExpectRect(items[0].rect, {0, 0, 1080, 1920});
    // 100 units become 150 pixels, so the left edge is (1080 - 150) / 2 = 465 and the top edge
    // (1920 - 150) / 2 = 885.
    ExpectRect(items[1].rect, {465, 885, 150, 150});  // Front, centred
    EXPECT_EQ(items[2].kind, UIDrawItem::Kind::Text);
    EXPECT_EQ(items[2].text, "提示");
    // The font size is scaled like the rectangles: 20 x 1.5 = 30.
    EXPECT_EQ(items[2].style.size, 30);
    EXPECT_EQ(items[2].style.horizontal, engine::HorizontalAlign::Right);
    EXPECT_EQ(items[2].style.vertical, engine::VerticalAlign::Bottom);
    // The label's colour was never set, so this is the default of a Text.
    EXPECT_EQ(items[2].color, engine::Colors::Black);
    // The top canvas last; its top-left corner element is 15 pixels in from the top left.
    ExpectRect(items[3].rect, {15, 15, 150, 75});
}

// Each element but the first is left out for a different reason, so a count above one means that
// one of the reasons is no longer honoured.
TEST_F(DrawItemsTest, LeavesOutWhatIsNotShown) {
    engine::Canvas* canvas = MakeCanvas();
    MakeImage(*canvas, "Shown", {});
    MakeImage(*canvas, "Hidden", {})->gameObject().SetActive(false);
    MakeImage(*canvas, "Disabled", {})->SetEnabled(false);
    MakeImage(*canvas, "Clear", {})->color = engine::Colors::Clear;
    // A Text whose string was never set has nothing to draw.
    MakeRect(*canvas, "EmptyText", {})->gameObject().AddComponent<engine::Text>();
    // The image keeps its own opaque colour; it is the group's alpha of zero that removes it.
    MakeImage(*canvas, "Faded", {})->gameObject().AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
    MakeCanvas("Off")->SetEnabled(false);
    EXPECT_EQ(engine::CollectUIDrawItems(world).size(), 1u);
}

TEST_F(DrawItemsTest, TintAlphaAndClipReachTheItems) {
    engine::Canvas* canvas = MakeCanvas();
    engine::Image* view = MakeImage(*canvas, "View", {{0, 0}, {0, 0}, {0, 0}, {200, 200}, {0, 0}});
    view->gameObject().AddComponent<engine::RectMask>();
    // The group sits on View itself, yet it fades both View and the Row below it.
    view->gameObject().AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    engine::Image* row = MakeImage(*view, "Row", {{0, 0}, {0, 0}, {0, 0}, {300, 50}, {0, 100}});
    row->SetTint({0.5f, 0.5f, 0.5f, 1.0f});

    const std::vector<UIDrawItem> items = engine::CollectUIDrawItems(world);
    ASSERT_EQ(items.size(), 2u);
    // An untinted white image, with its alpha halved by the group on the same object.
    EXPECT_EQ(items[0].color, engine::Color(1.0f, 1.0f, 1.0f, 0.5f));
    EXPECT_TRUE(items[0].clip.Empty());  // a mask clips what is under it, not itself
    // The tint halves red, green and blue but has alpha 1, so the 0.5 in alpha comes from the
    // group alone.
    EXPECT_EQ(items[1].color, engine::Color(0.5f, 0.5f, 0.5f, 0.5f));
    // View touches the bottom of the 1280-high screen, so its top edge is at 1280 - 200 = 1080.
    ExpectRect(items[1].clip, {0, 1080, 200, 200});
    // Row is 300 wide although the clip is 200 wide: the rectangle is passed on whole and the clip
    // travels beside it. Its top edge is 1280 - 100 - 50 = 1130.
    ExpectRect(items[1].rect, {0, 1130, 300, 50});
}

// Rectangle and texture coordinates have to be cropped by the same share, or the picture would be
// squeezed instead of cut. Horizontally, origin 0 keeps the left quarter, 200 x 0.25 = 50 pixels,
// and origin 1 the right one, from x = 150 and u = 0.75. Vertically, origin 0 keeps the bottom 25
// pixels, from y = 1255; v is counted from the top, so that strip starts at 0.75.
TEST_F(DrawItemsTest, FilledImagesCropRectAndTexture) {
    struct Case {
        engine::FillMethod method;
        int origin;
        engine::RectF rect;  // top-left pixels
        engine::RectF uv;
    };
    // A 200 x 100 image at the bottom-left corner of a 720 x 1280 screen, 25% filled.
    const Case cases[] = {
        {engine::FillMethod::Horizontal, 0, {0, 1180, 50, 100}, {0, 0, 0.25f, 1}},
        {engine::FillMethod::Horizontal, 1, {150, 1180, 50, 100}, {0.75f, 0, 0.25f, 1}},
        {engine::FillMethod::Vertical, 0, {0, 1255, 200, 25}, {0, 0.75f, 1, 0.25f}},
        {engine::FillMethod::Vertical, 1, {0, 1180, 200, 25}, {0, 0, 1, 0.25f}},
    };
    engine::Canvas* canvas = MakeCanvas();
    engine::Image* bar = MakeImage(*canvas, "Bar", {{0, 0}, {0, 0}, {0, 0}, {200, 100}, {0, 0}});
    bar->type = engine::ImageType::Filled;
    bar->fillAmount = 0.25f;
    // One image serves all cases, so the list is collected again after each change of method and
    // origin.
    for (const Case& c : cases) {
        bar->fillMethod = c.method;
        bar->fillOrigin = c.origin;
        const std::vector<UIDrawItem> items = engine::CollectUIDrawItems(world);
        ASSERT_EQ(items.size(), 1u);
        ExpectRect(items[0].rect, c.rect);
        EXPECT_NEAR(items[0].uv.x, c.uv.x, 1e-5f);
        EXPECT_NEAR(items[0].uv.y, c.uv.y, 1e-5f);
        EXPECT_NEAR(items[0].uv.width, c.uv.width, 1e-5f);
        EXPECT_NEAR(items[0].uv.height, c.uv.height, 1e-5f);
    }
}

TEST_F(DrawItemsTest, SpritesAndOverlayConversion) {
    engine::Canvas* canvas = MakeCanvas();
    engine::Image* named = MakeImage(*canvas, "Named", {});
    // Only a name is set, so the item carries the name and no texture.
    named->spriteName = "sprites/Star";
    engine::Image* made = MakeImage(*canvas, "Made", {});
    // The sprite covers the right half of a 64 x 32 texture, hence u starts at 32 / 64 = 0.5.
    auto sprite = std::make_shared<engine::Sprite>(
        engine::Sprite::Make(engine::TextureId{7}, {64, 32}, {32, 0, 32, 32}));
    made->sprite = sprite;

    const std::vector<UIDrawItem> items = engine::CollectUIDrawItems(world);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].spriteName, "sprites/Star");
    EXPECT_EQ(items[0].texture, engine::TextureId::None);
    EXPECT_EQ(items[1].texture, engine::TextureId{7});
    EXPECT_NEAR(items[1].uv.x, 0.5f, 1e-6f);
    const engine::OverlayItem overlay = items[1].ToOverlay();
    // Has to hold before the std::get calls below, which throw if the variant holds another
    // alternative.
    ASSERT_TRUE(std::holds_alternative<engine::OverlayQuad>(overlay));
    EXPECT_EQ(std::get<engine::OverlayQuad>(overlay).texture, engine::TextureId{7});
    ExpectRect(std::get<engine::OverlayQuad>(overlay).rect, items[1].rect);
}

}  // namespace
