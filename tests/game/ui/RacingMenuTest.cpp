// The racing menu of the shipped menu scene: the racing button opens it over the episode pages,
// each racing episode opens by stars or is bought with sugar cubes, and a page plays its race.
#include "MenuSceneSupport.h"
#include "game/progress/ResourceManager.h"
#include "game/ui/LevelButton.h"
#include "game/ui/RacingEpisodePage.h"
#include "game/ui/RacingMenu.h"

using namespace tromble;
using tromble::testing::EarnStars;
using tromble::testing::MenuSceneTest;

namespace {

using RacingID = EpisodeDefinitions::RacingEpisodeID;

// Gives the first racing page whose m_episode matches, or null when no page has it.
RacingEpisodePage* PageOf(RacingID id) {
    for (RacingEpisodePage* page : engine::FindObjectsOfType<RacingEpisodePage>(true))
        if (page->m_episode == id) return page;
    return nullptr;
}

// The looked-up pointer is dereferenced unchecked, so pass only ids that have a definition.
const EpisodeDefinition& Episode(RacingID id) { return *EpisodeDefinitions::GetRacingEpisodeDefinition(id); }

}  // namespace

namespace tromble::testing {

/// The menu scene with the racing menu opened (its pages set themselves up when first shown).
class RacingMenuTest : public MenuSceneTest {
protected:
    // Goes through the main menu first, then opens the racing menu by its instance, not by its
    // button. The short wait lets the pages set themselves up before a test reads them. A failed
    // assertion here leaves only this helper, not the calling test.
    void OpenRacingMenu() {
        OpenMenu();
        ASSERT_NE(RacingMenu::Instance(), nullptr);
        RacingMenu::Instance()->Open();
        Seconds(0.1f);
    }
};

}  // namespace tromble::testing

namespace {

using tromble::testing::RacingMenuTest;

TEST_F(MenuSceneTest, TheRacingButtonOpensTheRacingMenuAndItsBackButtonClosesIt) {
    OpenMenu();
    EXPECT_FALSE(Active("RacingButton"));  // not over the main page
    // The racing button is hidden over the main page, so one page forward and a second's wait must
    // come before the tap.
    Pager().NextPage();
    Seconds(1.0f);
    TapButton("RacingButton");
    RacingMenu* menu = RacingMenu::Instance();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_TRUE(menu->m_camera->enabled());
    // The two menus take turns: the main content is off while the racing menu is open and must be
    // on again once it closes.
    EXPECT_FALSE(MainMenu::Instance()->m_menuContent->activeSelf());
    EXPECT_FALSE(menu->m_arrowLeft->activeSelf());
    EXPECT_TRUE(menu->m_arrowRight->activeSelf());  // refreshed 0.3 s after opening
    // From the second page there is one to go back to, so the left arrow, hidden on the first
    // page, must now show.
    menu->NextPage();
    Seconds(1.0f);
    EXPECT_TRUE(menu->m_arrowLeft->activeSelf());
    PressBackKey();  // the back button's key, not the quit popup
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(menu->m_camera->enabled());
    EXPECT_TRUE(MainMenu::Instance()->m_menuContent->activeSelf());
    EXPECT_FALSE(Active("QuitPopup/Content"));
}

// One row of the lock table. previousOpen says whether the kitchen episode, which stands before
// the yard, is saved as unlocked beforehand.
struct LockCase {
    const char* name;
    RacingID page;
    int stars;
    bool previousOpen;
    const char* look;  // "open", "buyable" or "locked"
    // Compared only when the look is not "open", so the 0 in the open row is a filler.
    int price;
};

class RacingLockTest : public RacingMenuTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(RacingLockTest, ThePageShowsTheEpisodesLockState) {
    const LockCase& c = GetParam();
    // Stars and the kitchen's lock must be in place before the menu opens, because the pages work
    // out their look when they are shown.
    EarnStars(c.stars);
    if (c.previousOpen) SaveData::SaveEpisodeLocked(Episode(RacingID::RacingKitchen), false);
    OpenRacingMenu();
    const RacingEpisodePage* page = PageOf(c.page);
    ASSERT_NE(page, nullptr);
    const std::string look = c.look;
    EXPECT_EQ(page->m_levelContent->activeSelf(), look == "open");
    EXPECT_EQ(page->m_unlockableContent->activeSelf(), look == "buyable");
    EXPECT_EQ(page->m_lockedContent->activeSelf(), look == "locked");
    // The saved lock has to agree with the look. In the stars-alone case the test saves no unlock
    // itself, yet the save must read unlocked.
    EXPECT_EQ(SaveData::GetEpisodeSaveData(Episode(c.page)).Locked, look != "open");
    if (look != "open") {
        EXPECT_EQ(page->m_priceText->text, std::to_string(c.price));
    }
    // An open episode is of use only if its current level can be played, so that level's own lock
    // is checked too.
    if (look == "open") {
        EXPECT_FALSE(SaveData::GetLevelSaveData(*page->m_currentLevelDef).Locked);
    }
}

// The kitchen prices fit 25 sugar cubes for each missing star: 9 of 10 stars costs 25 here, and 6
// of 10 costs 100 in the buying test. The two yard rows differ only in whether the kitchen is
// open. The row's name becomes part of the test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Pages, RacingLockTest,
    ::testing::Values(LockCase{"KitchenOpensByStarsAlone", RacingID::RacingKitchen, 10, false, "open", 0},
                      LockCase{"KitchenOneStarShortIsBuyable", RacingID::RacingKitchen, 9, false, "buyable", 25},
                      LockCase{"YardBehindALockedKitchenIsLocked", RacingID::RacingYard, 4, false, "locked", 650},
                      LockCase{"YardBehindAnOpenKitchenIsBuyable", RacingID::RacingYard, 4, true, "buyable", 650}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RacingMenuTest, BuyingARacingEpisodeNeedsTheWholePrice) {
    EarnStars(6);  // 4 short of the kitchen race: 100 sugar cubes
    // One cube short must change nothing, so 99 stays 99. The exact price is enough: 100 - 100
    // leaves 0.
    for (const auto& [balance, unlocks] : {std::pair{99, false}, {100, true}}) {
        SCOPED_TRACE(balance);
        // Locks the episode again for each pass, so that an unlock seen below can come only from
        // that pass's purchase.
        SaveData::SaveEpisodeLocked(Episode(RacingID::RacingKitchen), true);
        SaveData::SaveSCAmount(balance);
        OpenRacingMenu();
        RacingEpisodePage* page = PageOf(RacingID::RacingKitchen);
        ASSERT_NE(page, nullptr);
        page->UnlockViaSC();
        Frames(3);
        EXPECT_EQ(ResourceManager::CurrentSCAmount(), unlocks ? 0 : balance);
        EXPECT_EQ(page->m_levelContent->activeSelf(), unlocks);
        EXPECT_EQ(SaveData::GetEpisodeSaveData(Episode(RacingID::RacingKitchen)).Locked, !unlocks);
    }
}

TEST_F(RacingMenuTest, AnOpenRacingPagePlaysItsRaceAndALockedOneDoesNot) {
    OpenRacingMenu();
    RacingEpisodePage* locked = PageOf(RacingID::RacingYard);
    ASSERT_NE(locked, nullptr);
    // The locked page has to be tried first: the later race sets the shared CurrentLevel, after
    // which a null check would prove nothing.
    locked->Play();
    EXPECT_EQ(GameManager::CurrentLevel, nullptr);
    // The stars come after the first opening, so the menu is opened again for the pages to take
    // them in.
    EarnStars(10);
    OpenRacingMenu();
    RacingEpisodePage* open = PageOf(RacingID::RacingKitchen);
    EXPECT_EQ(open->m_lvlBtn->gameObject().name(), "LevelButton_Racing001");
    open->Play();
    ASSERT_NE(GameManager::CurrentLevel, nullptr);
    EXPECT_EQ(GameManager::CurrentLevel->Scene, "Racing001");
}

}  // namespace
