// The quit popup as the content ships it: read from its template, opened directly, its "yes"
// quits, its "no" and the back key close it; content reaches popups by the "Popup" name.
#include "PopupTestSupport.h"

#include "engine/content/Prefab.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/ui/PopupOpenButton.h"
#include "game/ui/QuitPopup.h"

namespace {

using tromble::QuitPopup;

// Loads the shipped quit popup template into a world with a manager, then opens it, clicks its
// buttons and reads the quit request and the shown state. The manager is made before the popup's
// first frame, in which the popup looks for it. The last two tests go further and reach the popup
// from scene data: a small inline scene and the real main menu.
class QuitPopupTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        MakeManager();
        auto prefab = engine::Assets::Load<engine::Prefab>("templates/ui/QuitPopup");
        ASSERT_NE(prefab, nullptr);
        engine::ScopedLogCapture log(engine::LogLevel::Warning);
        engine::GameObject* object = engine::Instantiate(*prefab);
        ASSERT_NE(object, nullptr);
        Frame();
        // Turns each warning or error from building and starting the template into a test failure.
        for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;
        popup = object->GetComponent<QuitPopup>();
        ASSERT_NE(popup, nullptr);
    }
    // Gives null when no button has that name.
    engine::Button* ButtonNamed(const std::string& name) const {
        for (engine::Button* button : popup->gameObject().GetComponentsInChildren<engine::Button>(true))
            if (button->name() == name) return button;
        return nullptr;
    }
    // Goes past the manager, so the stack stays empty even while the popup shows.
    void OpenDirectly() {
        popup->Open();
        SettleFrames();
    }
    QuitPopup* popup = nullptr;
};

TEST_F(QuitPopupTest, TheTemplateGivesAnAnimatedPopupThatStartsHidden) {
    EXPECT_TRUE(popup->ReadyToOpen());
    EXPECT_FALSE(Shown(popup));
    ASSERT_TRUE(popup->m_animator);
    ASSERT_TRUE(popup->m_appearAnimation && popup->m_disappearAnimation);
    // The player knows the clip by its own name only after the popup has started and handed it
    // over.
    EXPECT_NE(popup->m_animator->GetClip(popup->m_appearAnimation->Name()), nullptr);
    OpenDirectly();
    EXPECT_TRUE(Shown(popup));
    EXPECT_FLOAT_EQ(popup->m_content->transform().localScale().x, 1.0f);  // the appear clip's end pose
    EXPECT_TRUE(manager->Popups().empty());
}

// The quit request is shared by the whole process, so the fixture clears it before and after each
// test. Without that, the check before the click could see an earlier test's request.
TEST_F(QuitPopupTest, YesQuitsTheGame) {
    OpenDirectly();
    ASSERT_NE(ButtonNamed("Yes"), nullptr);
    EXPECT_FALSE(engine::Application::QuitRequested());
    ButtonNamed("Yes")->Click();
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(QuitPopupTest, NoAndTheBackKeyCloseIt) {
    struct Case {
        const char* label;
        std::function<void()> dismiss;
    };
    // The click runs no frame while the back key runs two; the SettleFrames after either one plays
    // out the rest of the clip.
    const Case cases[] = {
        {"no", [this] { ButtonNamed("No")->Click(); }},
        {"back key", [this] { PressBackKey(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        OpenDirectly();
        ASSERT_TRUE(Shown(popup));
        c.dismiss();
        SettleFrames();
        EXPECT_FALSE(Shown(popup));
        EXPECT_FALSE(engine::Application::QuitRequested());
    }
    PressBackKey();  // hidden: its back button no longer listens
    EXPECT_FALSE(manager->PopupActing());
}

// Both links name "@quit" before that object appears in the list, so references must resolve
// whatever the order. The object carries a QuitPopup, yet the event asks for "Popup", so the
// lookup must accept a derived type.
TEST_F(QuitPopupTest, ContentFindsDerivedPopupsByTheBaseName) {
    const char* scene = R"({"objects": [
      {"id": "opener", "name": "Opener", "components": [
        {"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
        {"type": "PopupOpenButton", "m_popup": "@quit"}]},
      {"id": "direct", "name": "Direct", "components": [
        {"type": "RectTransform"}, {"type": "Image"},
        {"type": "Button", "onClick": [{"target": "@quit", "component": "Popup", "op": "Open"}]}]},
      {"id": "quit", "template": "templates/ui/QuitPopup", "name": "SecondQuit"}]})";
    engine::ScopedLogCapture log(engine::LogLevel::Warning);
    ASSERT_TRUE(engine::SceneLoader::BuildScene(world, engine::SceneLoader::Parse(scene, "quit.json"), "quit.json"));
    Frame();
    for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;
    // The scene gives its copy another name, which tells it apart from the popup that SetUp made.
    auto* second = world.Find("SecondQuit")->GetComponent<QuitPopup>();
    EXPECT_EQ(world.Find("Opener")->GetComponent<tromble::PopupOpenButton>()->m_popup.Get(), second);

    world.Find("Direct")->GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(Shown(second));
    EXPECT_TRUE(manager->Popups().empty());
    SettleFrames();
    // It must be closed and settled first, because the manager drops an open request while any
    // popup acts.
    second->Close();
    SettleFrames();

    world.Find("Opener")->GetComponent<engine::Button>()->Click();
    // No frame is needed: with the stack empty there is no popup to close first, so the push
    // happens within the click.
    ASSERT_EQ(manager->Popups().size(), 1u);
    EXPECT_EQ(manager->Popups().front().Get(), second);
}

// Uses a world of its own, so the manager found is the menu's and not the fixture's. It is stepped
// directly because Frame() only steps the fixture's world.
TEST_F(QuitPopupTest, TheMainMenuHasAManagerAndTheQuitPopup) {
    engine::World menu;
    engine::SceneLoader::Install(menu);
    ASSERT_TRUE(menu.LoadSceneNow("MainMenu"));
    menu.Step(1.0f / 60.0f);
    auto* menuManager = menu.FindObjectOfType<tromble::PopupManager>();
    auto* menuPopup = menu.FindObjectOfType<QuitPopup>();
    ASSERT_NE(menuManager, nullptr);
    ASSERT_NE(menuPopup, nullptr);
    EXPECT_EQ(menuPopup->Manager(), menuManager);
    EXPECT_TRUE(menuPopup->ReadyToOpen());
    EXPECT_FALSE(Shown(menuPopup));
}

}  // namespace
