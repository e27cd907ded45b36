// The walk-challenge timer as its template ships: hidden until SetActive, then its text follows
// the game manager's play time.
#include "PopupTestSupport.h"

#include "engine/content/Prefab.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/ui/WalkChallengeHUD.h"

namespace {

using tromble::WalkChallengeHUD;

// Makes the game manager before the HUD that reads its play time, then instantiates the shipped
// template. A failed assertion in SetUp keeps the test body from running, so the body may use hud
// without a null check.
class WalkChallengeHUDTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        manager = world.CreateGameObject("GameManager")->AddComponent<tromble::GameManager>();
        auto prefab = engine::Assets::Load<engine::Prefab>("templates/ui/WalkChallengeHUD");
        ASSERT_NE(prefab, nullptr);
        engine::GameObject* object = engine::Instantiate(*prefab);
        ASSERT_NE(object, nullptr);
        hud = object->GetComponent<WalkChallengeHUD>();
        ASSERT_NE(hud, nullptr);
        Frame();
    }
    tromble::GameManager* manager = nullptr;
    WalkChallengeHUD* hud = nullptr;
};

TEST_F(WalkChallengeHUDTest, ShowsThePlayTimeOnceActivated) {
    ASSERT_NE(hud->m_content.Get(), nullptr);
    ASSERT_NE(hud->m_timeText.Get(), nullptr);
    EXPECT_FALSE(hud->m_content->activeSelf());
    hud->SetActive();
    // Set after SetActive, so the text must come from the frame that follows. 75.5 s is one minute
    // and 15.50 s, shown as "1:15.50".
    manager->PlayTimer = 75.5f;
    Frame();
    EXPECT_TRUE(hud->m_content->activeSelf());
    EXPECT_EQ(hud->m_timeText->text, "1:15.50");
}

}  // namespace
