// The character selection page of the shipped menu: opening on the saved character, paging with
// the arrows, the typed name, the three faces of the action button, buying with sugar cubes and
// taking a character into play.
#include "MenuSceneSupport.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/progress/ResourceManager.h"
#include "game/ui/CharacterSelectionPage.h"

using namespace tromble;
using tromble::testing::MenuSceneTest;

namespace {

class CharacterSelectionTest : public MenuSceneTest {
protected:
    void OpenPage() {
        OpenMenu();
        TapButton("CharactersButton", 0.5f);
        page = CharacterSelectionPage::Instance();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->IsOpen());
        button = page->m_actionButton.Get();
    }
    std::string Name() const { return page->m_nameText.front()->text; }
    /// Which face the action button shows: "use", "video" or "buy".
    std::string Face() const {
        if (button->m_useContent->activeSelf()) return "use";
        if (button->m_buyAdContent->activeSelf()) return "video";
        return button->m_buySCContent->activeSelf() ? "buy" : "none";
    }
    void NextCharacter() { TapButton("ArrowRight", 0.8f); }

    CharacterSelectionPage* page = nullptr;
    CharacterSelectionActionButton* button = nullptr;
};

TEST_F(CharacterSelectionTest, OpensOnTheSavedCharacterWithTheMenuCamerasOff) {
    OpenPage();
    EXPECT_EQ(Name(), "特隆布勒");
    EXPECT_EQ(page->m_snapRect->CurrentScreen(), 0);
    EXPECT_FALSE(MainMenu::Instance()->m_sceneCamera->enabled());
    EXPECT_TRUE(page->GetComponent<engine::Camera>()->enabled());
    EXPECT_EQ(page->m_displayList->Displays().size(), 4u);
    button->OnPress();  // no action before the first page change
    Frames(2);
    EXPECT_TRUE(page->IsOpen());
    PressBackKey();  // the back button closes the page, the menu's back rule stays out of it
    EXPECT_FALSE(page->IsOpen());
    EXPECT_TRUE(MainMenu::Instance()->m_sceneCamera->enabled());
    EXPECT_FALSE(MainMenu::Instance()->quitPopup->m_content->activeSelf());
}

TEST_F(CharacterSelectionTest, EachUnlockTypeGetsItsFaceAndTheNameIsTypedOut) {
    OpenPage();
    struct Step {
        const char* name;
        const char* face;
    };
    for (const Step& step : {Step{"厨师", "video"}, Step{"机器人", "buy"}, Step{"海盗", "use"}}) {
        SCOPED_TRACE(step.name);
        TapButton("ArrowRight", 0.15f);  // the page changes 0.2 s after the release
        for (int frame = 0; frame < 12 && Face() != step.face; ++frame) Frame();
        EXPECT_EQ(Face(), step.face);
        EXPECT_NE(Name(), step.name);  // still typing, one character per 0.05 s
        Seconds(0.3f);
        EXPECT_EQ(Name(), step.name);
    }
    EXPECT_FALSE(page->m_arrowRight->activeSelf());
    EXPECT_TRUE(page->m_arrowLeft->activeSelf());
}

TEST_F(CharacterSelectionTest, VideoFaceWithoutARewardedVideoShowsNotReadyAndKeepsTheLock) {
    OpenPage();
    NextCharacter();
    ASSERT_EQ(Face(), "video");
    EXPECT_TRUE(button->m_videoNotReadyContent->activeSelf());
    button->OnPress();
    Frames(2);
    EXPECT_FALSE(SaveData::IsCharacterUnlocked(*page->SelectedCharacter()));
    EXPECT_EQ(Face(), "video");
}

TEST_F(CharacterSelectionTest, BuyingNeedsTwoHundredSugarCubesThenTheCharacterIsTakenIntoPlay) {
    OpenPage();
    NextCharacter();
    NextCharacter();
    ASSERT_EQ(Face(), "buy");
    EXPECT_EQ(button->m_SCPriceText->text, "200");
    SaveData::SaveSCAmount(199);
    button->OnPress();
    EXPECT_EQ(ResourceManager::CurrentSCAmount(), 199);
    EXPECT_EQ(Face(), "buy");

    SaveData::SaveSCAmount(200);
    int closed = 0;
    auto subscription = CharacterSelectionPage::OnPageClosed.Subscribe([&closed] { ++closed; });
    button->OnPress();
    EXPECT_EQ(ResourceManager::CurrentSCAmount(), 0);
    EXPECT_TRUE(SaveData::IsCharacterUnlocked(*page->SelectedCharacter()));
    EXPECT_EQ(Face(), "use");
    button->OnPress();
    EXPECT_FALSE(page->IsOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(SaveData::GetCurrentCharacterIndex(), 2);
    EXPECT_EQ(CharacterLibrary::CurrentCharacter().prefab, page->SelectedCharacter()->Character.prefab);
}

// The shared body clips once stretched every torso to the clip's absolute scale, so the body
// swallowed the head (cap band and face poked out of its back) and the legs.
TEST_F(CharacterSelectionTest, EveryFigureKeepsItsHeadAboveItsBodyWhileIdling) {
    OpenPage();
    Seconds(1.0f);  // half-way through the idle breath
    for (const CharacterDisplay* display : page->m_displayList->Displays()) {
        const engine::Transform* body = display->Figure()->transform().Find("Hop/Body");
        ASSERT_NE(body, nullptr);
        const engine::Transform* torso = body->Find("Torso");
        const engine::Transform* head = body->Find("Head");
        SCOPED_TRACE(display->Figure()->gameObject().name());
        // The capsule primitive reaches one unit above its centre, the cube half a unit.
        const bool cube = torso->gameObject().GetComponent<engine::MeshRenderer>()->mesh == "Cube";
        const float torsoTop = torso->localPosition().y + torso->localScale().y * (cube ? 0.5f : 1.0f);
        EXPECT_LT(torsoTop, head->localPosition().y);
    }
}

}  // namespace
