// Popups opened through the manager's stack and directly: what is shown, what the stack holds,
// and the shared acting flag that drops requests while any popup animates.
#include "PopupTestSupport.h"

#include "engine/core/Log.h"

namespace {

using popuptest::kClipFrames;
using tromble::Popup;
using Names = std::vector<std::string>;

// Sends open and close requests to a manager and its popups, steps frames, and compares the
// stack's names, the shown content and the acting flag. The stack and the flag are separate: a
// popup opened directly raises the flag but never enters the stack. A request that replaces one
// popup with another runs as two transitions, the old one's close and then the new one's open.
// SetUp runs a frame because a popup ignores requests until it has started.
class PopupStackTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        MakeManager();
        a = MakePopup("A");
        b = MakePopup("B");
        Frame();  // starts everything
    }
    Popup* a = nullptr;
    Popup* b = nullptr;
};

// The popup is made after SetUp's frame, so its state before starting can still be seen here.
TEST_F(PopupStackTest, StartHidesTheContentAndMakesThePopupReady) {
    Popup* late = MakePopup("Late");
    EXPECT_FALSE(late->ReadyToOpen());
    late->Open();  // not started yet: ignored
    EXPECT_FALSE(manager->PopupActing());
    Frame();
    EXPECT_TRUE(late->ReadyToOpen());
    EXPECT_FALSE(Shown(late));
    EXPECT_EQ(late->Manager(), manager);
    // Both clips are known to the clip player under their own names.
    EXPECT_NE(late->m_animator->GetClip("LateAppear"), nullptr);
    EXPECT_NE(late->m_animator->GetClip("LateDisappear"), nullptr);
}

// The manager must check readiness before it pushes. Otherwise the stack would hold a popup that
// never opened, or the flag would stay up with no clip to lower it.
TEST_F(PopupStackTest, ManagerDropsAPopupThatHasNotStarted) {
    Popup* late = MakePopup("Late");
    manager->OpenPopup(late, false);
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(manager->PopupActing());
}

// Follows the stack from [A] to [A, B] and back to [A]. An open pushes late, after the clip of the
// popup below, while a close removes the top at once.
TEST_F(PopupStackTest, OpeningStacksAndClosingReopensTheOneBelowAfterItsClip) {
    manager->OpenPopup(a, false);
    EXPECT_EQ(Stack(), (Names{"A"}));
    EXPECT_TRUE(Shown(a));
    EXPECT_TRUE(manager->PopupActing());
    SettleFrames();

    manager->OpenPopup(b, false);
    // A closes first; B is pushed only once A's disappear clip has played.
    EXPECT_EQ(Stack(), (Names{"A"}));
    EXPECT_FALSE(Shown(b));
    // SettleFrames returns the frames it stepped, so this proves that the whole six-frame
    // disappear clip played before B came up.
    EXPECT_GE(SettleFrames(), kClipFrames);
    EXPECT_EQ(Stack(), (Names{"A", "B"}));
    EXPECT_FALSE(Shown(a));
    EXPECT_TRUE(Shown(b));
    SettleFrames();  // B's appear clip

    manager->CloseTopPopup();
    EXPECT_EQ(Stack(), (Names{"A"}));
    EXPECT_FALSE(Shown(a));  // re-opened only after B's clip
    SettleFrames();          // B's disappear clip, then A re-opens
    SettleFrames();          // A's appear clip
    EXPECT_TRUE(Shown(a));
    EXPECT_FALSE(Shown(b));
    EXPECT_EQ(Stack(), (Names{"A"}));
}

// With popSelf true the old top leaves the stack for good: [A] becomes [] while A's clip plays,
// then [B]. Closing B then finds nothing below to reopen.
TEST_F(PopupStackTest, PopSelfReplacesTheTopInsteadOfStacking) {
    manager->OpenPopup(a, false);
    SettleFrames();
    manager->OpenPopup(b, true);
    EXPECT_TRUE(Stack().empty());  // A left at once, B comes after A's clip
    SettleFrames();
    SettleFrames();
    EXPECT_EQ(Stack(), (Names{"B"}));
    EXPECT_TRUE(Shown(b));
    EXPECT_FALSE(Shown(a));

    manager->CloseTopPopup();
    SettleFrames();
    // A few spare frames in which a wrong reopening of A would show.
    Frames(3);
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(Shown(a));
    EXPECT_FALSE(Shown(b));
}

// Without clips nothing waits for a frame, so the order inside the one call matters: Plain1 must
// leave before Plain2 is pushed, or the pop would take the new popup.
TEST_F(PopupStackTest, PopSelfWithPopupsWithoutClipsKeepsTheNewOne) {
    Popup* plain1 = MakePopup("Plain1", false);
    Popup* plain2 = MakePopup("Plain2", false);
    Frame();
    manager->OpenPopup(plain1, false);
    manager->OpenPopup(plain2, true);  // both transitions end in this same call
    EXPECT_EQ(Stack(), (Names{"Plain2"}));
    EXPECT_TRUE(Shown(plain2));
    EXPECT_FALSE(Shown(plain1));
}

// Only the top entry is compared with the request. A popup lower down may be pushed again, so one
// object can fill two places, as in [A, B, A].
TEST_F(PopupStackTest, TheTopPopupIsNotOpenedAgainButOneLowerDownIsPushedTwice) {
    manager->OpenPopup(a, false);
    SettleFrames();
    manager->OpenPopup(a, false);
    EXPECT_FALSE(manager->PopupActing());
    EXPECT_EQ(Stack(), (Names{"A"}));

    manager->OpenPopup(b, false);
    SettleFrames();
    SettleFrames();
    manager->OpenPopup(a, false);
    SettleFrames();
    SettleFrames();
    EXPECT_EQ(Stack(), (Names{"A", "B", "A"}));
    EXPECT_TRUE(Shown(a));
    EXPECT_FALSE(Shown(b));
}

TEST_F(PopupStackTest, RequestsWhileAnyPopupActsAreDroppedNotQueued) {
    // Needs its own frame to start, since SetUp's has already run.
    Popup* direct = MakePopup("Direct");
    Frame();
    struct Case {
        const char* label;
        std::function<void()> startActing;
    };
    // The order matters: the third case closes the popup that the second one left open.
    const Case cases[] = {
        {"a stacked popup opening", [&] { manager->OpenPopup(a, false); }},
        {"a popup opened directly", [&] { direct->Open(); }},
        {"a popup closed directly", [&] { direct->Close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Removes the A that the first case stacked; settling then lowers the flag, so the next
        // action starts from rest.
        manager->ClearPopupStack();
        SettleFrames();
        c.startActing();
        ASSERT_TRUE(manager->PopupActing());
        const Names before = Stack();
        manager->OpenPopup(b, false);
        manager->CloseTopPopup();
        EXPECT_EQ(Stack(), before);
        SettleFrames();
        // Long enough for a queued request to run its clips, so B staying hidden shows that the
        // request was dropped.
        Frames(kClipFrames * 2);
        EXPECT_FALSE(Shown(b));
        EXPECT_EQ(Stack(), before);
    }
}

TEST_F(PopupStackTest, ClosingWithAnEmptyStackDoesNothing) {
    manager->CloseTopPopup();
    EXPECT_FALSE(manager->PopupActing());
    EXPECT_TRUE(Stack().empty());
}

TEST_F(PopupStackTest, ADirectPopupNeverEntersTheStack) {
    a->Open();
    SettleFrames();
    EXPECT_TRUE(Shown(a));
    EXPECT_TRUE(Stack().empty());
    manager->CloseTopPopup();  // nothing to close on the stack
    Frames(kClipFrames * 2);
    EXPECT_TRUE(Shown(a));
    a->Close();
    SettleFrames();
    EXPECT_FALSE(Shown(a));
}

// The names go at once, but B still plays its disappear clip. A was already hidden and must not
// come back as it does after CloseTopPopup.
TEST_F(PopupStackTest, ClearingTheStackClosesTheTopAndOpensNothing) {
    manager->OpenPopup(a, false);
    SettleFrames();
    manager->OpenPopup(b, false);
    SettleFrames();
    SettleFrames();
    manager->ClearPopupStack();
    EXPECT_TRUE(Stack().empty());
    SettleFrames();
    Frames(kClipFrames * 2);
    EXPECT_FALSE(Shown(a));
    EXPECT_FALSE(Shown(b));
}

// The flag must stay up for as long as the content shows, and the content must not hide before the
// clip ends.
TEST_F(PopupStackTest, TheContentHidesOnlyAfterTheDisappearClipHasPlayed) {
    a->Open();
    SettleFrames();
    a->Close();
    // Read before any frame of the disappear clip, so it is the pose left by the appear clip,
    // which ends at 1.
    const float shownScale = a->m_content->transform().localScale().x;
    int framesShown = 0;
    // The limit of 60 frames ends the loop if the content never hides.
    while (Shown(a) && framesShown < 60) {
        EXPECT_TRUE(manager->PopupActing());
        Frame();
        ++framesShown;
        if (Shown(a)) {
            EXPECT_LT(a->m_content->transform().localScale().x, shownScale);  // the clip moves it
        }
    }
    EXPECT_GE(framesShown, kClipFrames);
    EXPECT_FALSE(a->m_animator->IsPlaying());
    EXPECT_FLOAT_EQ(a->m_content->transform().localScale().x, 0.25f);  // the clip's end pose
    EXPECT_FALSE(manager->PopupActing());
}

// Open() on the popup itself is not dropped while it acts, unlike a request to the manager. Two of
// the six frames have played by then, and the cut-off close must not hide the content later.
TEST_F(PopupStackTest, OpeningDuringACloseCutsTheCloseOffAndStaysShown) {
    a->Open();
    SettleFrames();
    a->Close();
    Frames(2);
    a->Open();
    SettleFrames();
    Frames(kClipFrames * 2);
    EXPECT_TRUE(Shown(a));
    EXPECT_FALSE(manager->PopupActing());
}

TEST_F(PopupStackTest, PopupsWithoutClipsOpenAndCloseInTheSameFrame) {
    Popup* plain = MakePopup("Plain", false);
    Frame();
    plain->Open();
    EXPECT_TRUE(Shown(plain));
    EXPECT_FALSE(manager->PopupActing());
    plain->Close();
    EXPECT_FALSE(Shown(plain));
    EXPECT_FALSE(manager->PopupActing());
}

// The entry of a destroyed popup stays in the stack but tests false, which Stack() prints as
// "(gone)". Closing B reaches that entry and must open nothing.
TEST_F(PopupStackTest, ADestroyedPopupOnTheStackIsSkipped) {
    manager->OpenPopup(a, false);
    SettleFrames();
    manager->OpenPopup(b, false);
    SettleFrames();
    SettleFrames();
    engine::Destroy(&a->gameObject());
    Frame();
    manager->CloseTopPopup();
    SettleFrames();
    Frames(kClipFrames * 2);
    EXPECT_EQ(Stack(), (Names{"(gone)"}));
    EXPECT_FALSE(Shown(b));
}

struct StartupErrorCase {
    const char* label;
    // When false the fixture's manager stays null: SettleFrames allows for that, Stack() does not.
    bool withManager;
    bool contentIsSelf;
    const char* error;
};

class PopupStartupErrorTest : public popuptest::PopupTest, public ::testing::WithParamInterface<StartupErrorCase> {};

// The content is swapped before the first frame because the check runs when the popup starts.
// Either error is only logged, and the popup still becomes ready and opens.
TEST_P(PopupStartupErrorTest, IsLoggedAndThePopupIsSetUpAnyway) {
    const StartupErrorCase& c = GetParam();
    if (c.withManager) MakeManager();
    Popup* popup = MakePopup("Broken", false);
    if (c.contentIsSelf) popup->m_content = &popup->gameObject();
    engine::ScopedLogCapture log;
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
    EXPECT_TRUE(popup->ReadyToOpen());
    popup->Open();  // no manager to tell: it still shows
    EXPECT_TRUE(Shown(popup));
}

INSTANTIATE_TEST_SUITE_P(
    Popup, PopupStartupErrorTest,
    ::testing::Values(
        StartupErrorCase{"NoManager", false, false, "Couldn't find Popup Manager!"},
        StartupErrorCase{
            "ContentIsThePopup", true, true,
            "Popup Content node cannot be the same than the Popup itself. Define a child under this one."}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
