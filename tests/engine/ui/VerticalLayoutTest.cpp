// VerticalLayout: stacking active children from the top, spacing, padding, fitting its own
// height and nested layouts fitting from the inside out.
#include "UiTestSupport.h"
#include "engine/ui/VerticalLayout.h"

namespace {

using engine::RectF;
using engine::RectTransform;
using engine::VerticalLayout;
using uitest::ExpectRect;

// Screen rects have y up: the top edge is y + height.
float TopOf(const RectF& rect) { return rect.y + rect.height; }

// 720 x 1280 screen at one pixel per unit: a panel 400 wide pinned to the top of the canvas,
// pivot at its top, with rows of 300 x `height` centred in it.
class VerticalLayoutTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        panel = MakeRect(*canvas, "Panel", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {400, 500}, {0, -100}});
        layout = panel->gameObject().AddComponent<VerticalLayout>();
    }
    RectTransform* Row(const std::string& name, float height, RectTransform* parent = nullptr) {
        return MakeRect(parent ? *parent : *panel, name,
                        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, height}, {7, 333}});
    }

    engine::Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
    VerticalLayout* layout = nullptr;
};

TEST_F(VerticalLayoutTest, StacksActiveChildrenFromTheTopWithPaddingAndSpacing) {
    layout->paddingTop = 10;
    layout->spacing = 5;
    RectTransform* a = Row("A", 40);
    RectTransform* b = Row("B", 60);
    RectTransform* c = Row("C", 20);
    b->gameObject().SetActive(false);

    Frame();

    // Panel top at 1280 - 100 = 1180. A: 10 below it; C: 5 below A (B is skipped). x stays as
    // authored (centre + 7).
    ExpectRect(a->ScreenRect(), RectF{217, 1130, 300, 40});
    ExpectRect(c->ScreenRect(), RectF{217, 1105, 300, 20});
    EXPECT_FLOAT_EQ(layout->Rebuild(), 10 + 40 + 5 + 20);

    b->gameObject().SetActive(true);
    Frame();
    ExpectRect(b->ScreenRect(), RectF{217, 1065, 300, 60});
    ExpectRect(c->ScreenRect(), RectF{217, 1040, 300, 20});
    // The panel keeps its authored height without fitHeight.
    EXPECT_FLOAT_EQ(panel->ScreenRect().height, 500);
}

TEST_F(VerticalLayoutTest, ChildPivotsDoNotChangeWhereTheTopEdgeLands) {
    RectTransform* a = Row("A", 40);
    RectTransform* b = Row("B", 40);
    a->pivot = {0.5f, 0.0f};
    b->pivot = {0.5f, 1.0f};

    layout->Rebuild();

    EXPECT_FLOAT_EQ(TopOf(a->ScreenRect()), 1180);
    EXPECT_FLOAT_EQ(TopOf(b->ScreenRect()), 1140);
}

TEST_F(VerticalLayoutTest, StretchedAndInactiveChildrenAreNotStacked) {
    layout->fitHeight = true;
    layout->paddingTop = 10;
    layout->paddingBottom = 10;
    RectTransform* face = MakeRect(*panel, "Face", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-12, -12}, {0, 0}});
    RectTransform* row = Row("Row", 50);
    Row("Hidden", 80)->gameObject().SetActive(false);

    Frame();

    // The face stretches over the fitted panel (70 high) instead of taking a place in the stack.
    ExpectRect(panel->ScreenRect(), RectF{160, 1110, 400, 70});
    ExpectRect(face->ScreenRect(), RectF{166, 1116, 388, 58});
    EXPECT_FLOAT_EQ(TopOf(row->ScreenRect()), 1170);
}

TEST_F(VerticalLayoutTest, FittingFollowsRowsTurnedOnAndOff) {
    layout->fitHeight = true;
    layout->paddingTop = 20;
    layout->paddingBottom = 20;
    layout->spacing = 12;
    std::vector<RectTransform*> rows = {Row("R1", 88), Row("R2", 88), Row("R3", 88)};

    Frame();
    EXPECT_FLOAT_EQ(panel->ScreenRect().height, 20 + 3 * 88 + 2 * 12 + 20);

    rows[0]->gameObject().SetActive(false);
    rows[2]->gameObject().SetActive(false);
    Frame();
    EXPECT_FLOAT_EQ(panel->ScreenRect().height, 20 + 88 + 20);
    // The panel's pivot is at its top: it shrinks upwards and the remaining row moves up to it.
    EXPECT_FLOAT_EQ(TopOf(panel->ScreenRect()), 1180);
    EXPECT_FLOAT_EQ(TopOf(rows[1]->ScreenRect()), 1160);

    for (RectTransform* row : rows) row->gameObject().SetActive(false);
    Frame();
    EXPECT_FLOAT_EQ(panel->ScreenRect().height, 40);
}

TEST_F(VerticalLayoutTest, NestedLayoutsFitFromTheInsideOut) {
    layout->fitHeight = true;
    layout->paddingTop = 20;
    layout->paddingBottom = 20;
    layout->spacing = 30;
    RectTransform* heading = Row("Heading", 80);
    RectTransform* list = Row("List", 999);
    auto* inner = list->gameObject().AddComponent<VerticalLayout>();
    inner->fitHeight = true;
    inner->spacing = 10;
    RectTransform* first = Row("First", 50, list);
    Row("Second", 50, list)->gameObject().SetActive(false);

    // One call is enough: the outer layout lays out the inner one before measuring it.
    layout->Rebuild();

    EXPECT_FLOAT_EQ(list->ScreenRect().height, 50);
    EXPECT_FLOAT_EQ(panel->ScreenRect().height, 20 + 80 + 30 + 50 + 20);
    EXPECT_FLOAT_EQ(TopOf(heading->ScreenRect()), 1160);
    EXPECT_FLOAT_EQ(TopOf(first->ScreenRect()), 1180 - 20 - 80 - 30);
}

TEST_F(VerticalLayoutTest, StretchedPanelKeepsItsHeightWhenAskedToFit) {
    panel->SetAnchors({0, 0}, {1, 1});
    panel->sizeDelta = {0, 0};
    panel->SetAnchoredPosition({0, 0});
    layout->fitHeight = true;
    RectTransform* row = Row("Row", 40);

    Frames(2);

    EXPECT_FLOAT_EQ(panel->ScreenRect().height, 1280);
    EXPECT_FLOAT_EQ(TopOf(row->ScreenRect()), 1280);
}

}  // namespace
