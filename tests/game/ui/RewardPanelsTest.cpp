// The partner reward panel pays its amount once per opening, also when pressed again while it
// slides away; the video-result popup shows the amount paid or the failure look.
#include <gtest/gtest.h>

#include "PopupTestSupport.h"
#include "engine/core/Time.h"
#include "engine/store/KeyValueStore.h"
#include "game/progress/ResourceManager.h"
#include "game/ui/BriskoRewardUI.h"
#include "game/ui/VideoResultPopup.h"

using namespace tromble;

namespace {

// Builds the partner panel by hand, with clips made in the test, and gives each test a store of
// its own so that saved values do not carry over.
class RewardPanelsTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        engine::SetStore(std::make_unique<engine::KeyValueStore>());
    }
    void TearDown() override {
        // The time scale is global and the paused part of a test sets it to 0. Resetting it here
        // also covers a test that stopped early.
        engine::Time::SetTimeScale(1.0f);
        PopupTest::TearDown();
    }
    // Wires a closed panel. The animation sits on the root while only the child content is
    // switched on and off, so hiding the content leaves the root active. The opening clip ends at
    // scale 1 and the closing one at 0.
    BriskoRewardUI& Panel() {
        engine::GameObject* root = world.CreateGameObject("Brisko");
        engine::GameObject* content = world.CreateGameObject("Content");
        content->transform().SetParent(&root->transform());
        auto* panel = root->AddComponent<BriskoRewardUI>();
        panel->m_content = engine::Ref<engine::GameObject>(content);
        panel->m_animator = engine::Ref<engine::Animation>(root->AddComponent<engine::Animation>());
        panel->m_appearClip = popuptest::MakeScaleClip("Appear", 0.5f, 1.0f);
        panel->m_disappearClip = popuptest::MakeScaleClip("Disappear", 1.0f, 0.0f);
        content->SetActive(false);
        return *panel;
    }
};

TEST_F(RewardPanelsTest, PartnerPanelPaysOncePerOpening) {
    BriskoRewardUI& panel = Panel();
    // Amounts are checked against this starting balance, so the test does not depend on what a new
    // store holds.
    const int start = ResourceManager::CurrentSCAmount();
    panel.Collect();  // not open: nothing
    EXPECT_EQ(ResourceManager::CurrentSCAmount(), start);

    panel.Initialize(75);
    panel.Open();
    EXPECT_TRUE(panel.m_content->activeSelf());
    // Runs the opening clip to its end, with two frames to spare, before collecting.
    Frames(popuptest::kClipFrames + 2);
    panel.Collect();
    panel.Collect();  // pressed again while it slides away
    EXPECT_EQ(ResourceManager::CurrentSCAmount(), start + 75);
    EXPECT_TRUE(panel.m_content->activeSelf()) << "the closing clip plays first";
    Frames(popuptest::kClipFrames + 2);
    EXPECT_FALSE(panel.m_content->activeSelf());

    // The amount from Initialize is still in force on this second opening, which brings the total
    // to 75 + 75 = 150.
    engine::Time::SetTimeScale(0.0f);  // paused: no clip can play, the panel opens and closes at once
    panel.Open();
    EXPECT_FLOAT_EQ(panel.m_animator->transform().localScale().x, 1.0f);
    // Collected with no frame run since Open, so the opening and the closing must both finish
    // within their calls.
    panel.Collect();
    EXPECT_FALSE(panel.m_content->activeSelf());
    EXPECT_EQ(ResourceManager::CurrentSCAmount(), start + 150);
}

// One popup is taken through its looks in turn without being closed, so each call must also undo
// what the one before it showed.
TEST_F(RewardPanelsTest, VideoResultShowsTheAmountOrTheFailure) {
    world.CreateGameObject("Popups")->AddComponent<PopupManager>();
    engine::GameObject* root = world.CreateGameObject("VideoResult");
    auto makeChild = [&](const char* name) {
        engine::GameObject* child = world.CreateGameObject(name);
        child->transform().SetParent(&root->transform());
        return child;
    };
    engine::GameObject* content = makeChild("Content");
    engine::GameObject* success = makeChild("Success");
    engine::GameObject* failed = makeChild("Failed");
    auto* amount = makeChild("Amount")->AddComponent<engine::Text>();
    auto* popup = root->AddComponent<VideoResultPopup>();
    popup->m_content = engine::Ref<engine::GameObject>(content);
    popup->m_contentSuccess = engine::Ref<engine::GameObject>(success);
    popup->m_contentFailed = engine::Ref<engine::GameObject>(failed);
    popup->m_textAmount = engine::Ref<engine::Text>(amount);
    // Frames run only once every reference is wired, and before the first call on the popup.
    Frames(2);

    popup->InitializeSuccess();
    EXPECT_TRUE(content->activeSelf());
    EXPECT_TRUE(success->activeSelf());
    EXPECT_FALSE(failed->activeSelf());
    // With no amount given, the popup shows 150.
    EXPECT_EQ(amount->text, "150");
    popup->InitializeSuccessWithAmount(40);
    EXPECT_EQ(amount->text, "40");
    popup->InitializeFailed();
    // The success look is still on from the previous call, so the failure has to switch it off as
    // well as show its own.
    EXPECT_FALSE(success->activeSelf());
    EXPECT_TRUE(failed->activeSelf());
}

}  // namespace
