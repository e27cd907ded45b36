// The small button components: open and close through the manager, the back key, press and
// release clips.
#include "PopupTestSupport.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/BackButton.h"
#include "game/ui/ButtonAnimation.h"
#include "game/ui/PopupCloseButton.h"
#include "game/ui/PopupOpenButton.h"

namespace {

using popuptest::kClipFrames;
using tromble::Popup;
using Names = std::vector<std::string>;

// Clicks popup buttons and feeds back key and touch input, then reads the effect from the
// manager's stack, the popups' shown state, the log or the playing clip. Most tests build their
// buttons first and then run a frame, so the components have started before any input arrives. A
// click on an open or close button becomes a request to the manager, which drops it while a popup
// animates, so the tests settle the clips between clicks. A separate parameterised fixture checks
// when the back key may click a button.
class PopupButtonsTest : public popuptest::PopupTest {
protected:
    // The canvas must exist before a test makes a button, because the button builders parent to it
    // or to a popup's content.
    void SetUp() override {
        PopupTest::SetUp();
        engine::GameObject* root = world.CreateGameObject("Canvas");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        canvas = &root->transform();
        MakeManager();
        a = MakePopup("A");
        b = MakePopup("B");
    }
    /// A 200 x 100 button (with an image) under `parent`.
    engine::Button* MakeButton(const std::string& name, engine::Transform* parent) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->transform().SetParent(parent, false);
        object->AddComponent<engine::RectTransform>()->sizeDelta = {200.0f, 100.0f};
        object->AddComponent<engine::Image>();
        return object->AddComponent<engine::Button>();
    }
    // Sets m_popup before any frame runs, so the component already has its target when it starts.
    engine::Button* MakeOpenButton(const std::string& name, Popup* popup) {
        engine::Button* button = MakeButton(name, canvas);
        button->gameObject().AddComponent<tromble::PopupOpenButton>()->m_popup = popup;
        return button;
    }
    /// A close button inside `popup`'s content, also clicked by the back key.
    engine::Button* MakeCloseButton(Popup* popup) {
        // The button hangs under the content, so it is hidden whenever the popup is. That is what
        // limits the back key to the popup on show.
        engine::Button* button = MakeButton(popup->name() + "Close", &popup->m_content->transform());
        button->gameObject().AddComponent<tromble::PopupCloseButton>();
        button->gameObject().AddComponent<tromble::BackButton>();
        return button;
    }
    // Settles twice because opening over another popup takes two transitions, the lower one's
    // close and then this one's appear, and SettleFrames may return between them.
    void OpenOnStack(Popup* popup) {
        manager->OpenPopup(popup, false);
        SettleFrames();
        SettleFrames();
    }

    engine::Transform* canvas = nullptr;
    Popup* a = nullptr;
    Popup* b = nullptr;
};

// Opening B closes A first, yet A keeps its place in the stack. Closing B can therefore bring A
// back without another click on its open button.
TEST_F(PopupButtonsTest, OpenButtonsStackTheirPopupsAndCloseButtonsUnstackThem) {
    engine::Button* openA = MakeOpenButton("OpenA", a);
    engine::Button* openB = MakeOpenButton("OpenB", b);
    engine::Button* closeB = MakeCloseButton(b);
    Frame();

    openA->Click();
    SettleFrames();
    openB->Click();
    SettleFrames();
    SettleFrames();
    EXPECT_EQ(Stack(), (Names{"A", "B"}));
    EXPECT_TRUE(Shown(b));

    closeB->Click();
    SettleFrames();
    SettleFrames();
    EXPECT_EQ(Stack(), (Names{"A"}));
    EXPECT_TRUE(Shown(a));
    EXPECT_FALSE(Shown(b));
}

// No frame runs between the open and the click, so A's appear clip is still playing. The request
// is dropped, not kept for later: A is still shown after the clip ends.
TEST_F(PopupButtonsTest, ACloseTapWhileAPopupAnimatesIsIgnored) {
    engine::Button* closeA = MakeCloseButton(a);
    Frame();
    manager->OpenPopup(a, false);
    ASSERT_TRUE(manager->PopupActing());
    closeA->Click();
    SettleFrames();
    EXPECT_EQ(Stack(), (Names{"A"}));
    EXPECT_TRUE(Shown(a));
}

// A popup opened with Open() is not in the stack, and the close button only asks the manager to
// close the stack's top. With an empty stack there is nothing to close.
TEST_F(PopupButtonsTest, ACloseButtonDoesNotCloseADirectPopup) {
    engine::Button* closeA = MakeCloseButton(a);
    Frame();
    a->Open();
    SettleFrames();
    closeA->Click();
    // Twelve frames, twice the clip length, give a wrongly started close time to finish and hide
    // the content.
    Frames(kClipFrames * 2);
    EXPECT_TRUE(Shown(a));
}

// Each press must close one popup only. Both popups have a back button, so if hidden ones listened
// too, the first press could reach A's as well.
TEST_F(PopupButtonsTest, TheBackKeyClosesTheTopPopupAndReopensTheOneBelow) {
    MakeCloseButton(a);
    MakeCloseButton(b);
    Frame();
    OpenOnStack(a);
    OpenOnStack(b);

    PressBackKey();  // only B's close button is showing
    SettleFrames();
    SettleFrames();
    EXPECT_EQ(Stack(), (Names{"A"}));
    EXPECT_TRUE(Shown(a));

    PressBackKey();
    SettleFrames();
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(Shown(a));

    PressBackKey();  // every back button is hidden now
    EXPECT_FALSE(manager->PopupActing());
}

// One log capture spans both halves: first an open button on an object without a Button, then a
// close button started in a world without a manager.
TEST_F(PopupButtonsTest, ButtonsWithoutAButtonOrAManagerLogErrors) {
    engine::GameObject* bare = world.CreateGameObject("Bare");
    bare->AddComponent<tromble::PopupOpenButton>()->m_popup = a;
    engine::ScopedLogCapture log;
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Bare' has no Button to listen to"));

    // The frame after Destroy lets the removal finish before the orphan button starts and looks
    // for a manager. From here on the fixture's manager pointer must not be used, which rules out
    // SettleFrames and Stack.
    engine::Destroy(&manager->gameObject());
    Frame();
    MakeButton("Orphan", canvas)->gameObject().AddComponent<tromble::PopupCloseButton>();
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Couldn't find Popup Manager!"));
}

// The back key clicks a BackButton's button unless it lacks one that is enabled, or an active
// panel overlaps it. Rects are compared each about its own pivot, so only the pivots (not the
// positions) decide whether they overlap.
struct BackKeyCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* label;
    bool hasButton;
    bool buttonEnabled;
    bool withPanel;
    bool panelActive;
    // Read only when withPanel is set; the cases without a panel just fill it in.
    engine::Vec2 panelPivot;
    bool clicks;
};

class BackButtonTest : public popuptest::PopupTest, public ::testing::WithParamInterface<BackKeyCase> {};

// The 200 x 100 button has pivot (0, 0) and so spans 0 to 200 by 0 to 100 about it. A 300 x 300
// panel with pivot 0.5 spans -150 to 150 both ways and overlaps it. With pivot 1 it spans -300 to
// 0, sharing only the corner at 0, which does not count as an overlap.
TEST_P(BackButtonTest, ClicksOnlyWhenNothingStopsIt) {
    const BackKeyCase& c = GetParam();
    engine::GameObject* root = world.CreateGameObject("Canvas");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();

    engine::GameObject* object = world.CreateGameObject("Back");
    object->transform().SetParent(&root->transform(), false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {200.0f, 100.0f};
    rect->pivot = {0.0f, 0.0f};
    int clicks = 0;
    // Declared outside the if block so that the subscription lives until the last click count is
    // checked.
    engine::Subscription clicked;
    if (c.hasButton) {
        object->AddComponent<engine::Image>();
        auto* button = object->AddComponent<engine::Button>();
        clicked = button->onClick.Subscribe([&clicks] { ++clicks; });
        button->SetEnabled(c.buttonEnabled);
    }
    auto* back = object->AddComponent<tromble::BackButton>();
    if (c.withPanel) {
        engine::GameObject* panel = world.CreateGameObject("Panel");
        panel->transform().SetParent(&root->transform(), false);
        auto* panelRect = panel->AddComponent<engine::RectTransform>();
        panelRect->sizeDelta = {300.0f, 300.0f};
        panelRect->pivot = c.panelPivot;
        panelRect->SetAnchoredPosition({-500.0f, 500.0f});  // far away on screen: no effect
        panel->SetActive(c.panelActive);
        back->overlapRect = panelRect;
    }
    Frame();
    PressBackKey();
    EXPECT_EQ(clicks, c.clicks ? 1 : 0);
    Frames(3);  // the key went down once
    EXPECT_EQ(clicks, c.clicks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Popup, BackButtonTest,
    ::testing::Values(BackKeyCase{"NoPanel", true, true, false, false, {0.5f, 0.5f}, true},
                      BackKeyCase{"NoButton", false, false, false, false, {0.5f, 0.5f}, false},
                      BackKeyCase{"DisabledButton", true, false, false, false, {0.5f, 0.5f}, false},
                      BackKeyCase{"ActiveOverlappingPanel", true, true, true, true, {0.5f, 0.5f}, false},
                      BackKeyCase{"InactiveOverlappingPanel", true, true, true, false, {0.5f, 0.5f}, true},
                      BackKeyCase{"ActivePanelOnlyTouching", true, true, true, true, {1.0f, 1.0f}, true}),
    [](const auto& info) { return std::string(info.param.label); });

// The clips have an empty path, so they scale the button object itself and not a "Content" child.
TEST_F(PopupButtonsTest, PressAndReleasePlayTheirClips) {
    engine::Button* button = MakeButton("Play", canvas);
    auto* animator = button->gameObject().AddComponent<engine::Animation>();
    // Keeps the player silent until a touch, so a playing clip can only come from a press or
    // release.
    animator->playAutomatically = false;
    auto* animation = button->gameObject().AddComponent<tromble::ButtonAnimation>();
    animation->m_animator = animator;
    animation->m_downClip = popuptest::MakeScaleClip("Down", 1.0f, 0.9f, "");
    animation->m_upClip = popuptest::MakeScaleClip("Up", 0.9f, 1.0f, "");
    Frame();
    EXPECT_NE(animator->GetClip("Down"), nullptr);
    EXPECT_NE(animator->GetClip("Up"), nullptr);

    // The middle of the 720 x 1280 screen that the fixture feeds in SetUp.
    const engine::Vec2 centre{360.0f, 640.0f};
    Frame([centre] { engine::Input::FeedTouchBegan(1, centre); });
    EXPECT_TRUE(animator->IsPlaying("Down"));
    // Uses the same touch id, 1, as the press, so it is read as that finger lifting.
    Frame([centre] { engine::Input::FeedTouchEnded(1, centre); });
    EXPECT_TRUE(animator->IsPlaying("Up"));
    EXPECT_FALSE(animator->IsPlaying("Down"));
}

}  // namespace
