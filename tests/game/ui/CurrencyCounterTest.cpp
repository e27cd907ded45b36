// The in-level currency counter: how long it stays up for the cubes picked up, the flights into
// its icon, and following the balance after the level's end.
#include <gtest/gtest.h>

#include "engine/content/Prefab.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/progress/ResourceManager.h"
#include "game/progress/SaveData.h"
#include "game/ui/IngameCurrencyHUD.h"

using namespace tromble;

namespace {

// Drives one counter, built by hand in an otherwise empty world, at a fixed 60 frames a second
// from a saved balance of 50. The tests start flights with CollectSC or change the balance through
// ResourceManager, step frames, and then read the counter's text, its visible flag or the cube
// objects below it. The world outlives the raw pointers' use, and those pointers are null until
// SetUp has run.
class CurrencyCounter : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetStore(std::make_unique<engine::KeyValueStore>());
        SaveData::SaveSCAmount(50);
        // Created inactive so that the counter does not start before its references below are
        // assigned.
        engine::GameObject* root = world.CreateGameObject("Counter", false);
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        content = world.CreateGameObject("Panel");
        content->transform().SetParent(&root->transform(), false);
        engine::GameObject* amount = world.CreateGameObject("Amount");
        amount->transform().SetParent(&content->transform(), false);
        amount->AddComponent<engine::RectTransform>();
        engine::GameObject* icon = world.CreateGameObject("Icon");
        icon->transform().SetParent(&content->transform(), false);
        counter = root->AddComponent<IngameCurrencyHUD>();
        counter->m_scAmountText = amount->AddComponent<engine::Text>();
        counter->m_scContent = content;
        counter->m_scIcon = icon->AddComponent<engine::RectTransform>();
        counter->m_animSpeed = 2.0f;  // half a second a flight
        // The object made from this prefab is called "Cube", the name by which Cubes() recognises
        // it.
        counter->m_scPrefab = std::make_shared<engine::Prefab>(
            engine::Prefab{"cube",
                           engine::Json::parse(R"({"name": "Cube", "components": [{"type": "RectTransform"}]})")});
        // Activation has to follow the wiring above. The frame after it lets start-up run, so
        // every test begins with the balance written and one cube already made.
        root->SetActive(true);
        Frame();
    }
    void Frame() { world.Step(1.0f / 60.0f); }
    /// Steps until the counter hides; the seconds it took.
    float SecondsUntilHidden(float limit = 30.0f) {
        float seconds = 0.0f;
        // The limit ends the loop if the counter never hides; the result is then about 30, which
        // fails the callers' comparisons.
        while (counter->m_visible && seconds < limit) {
            Frame();
            seconds += 1.0f / 60.0f;
        }
        return seconds;
    }
    std::string Shown() const { return counter->m_scAmountText->text; }
    /// The flying cubes under the counter, and how many of them are shown.
    int Cubes(bool shownOnly) const {
        int count = 0;
        // Looks at direct children only, so the panel and what hangs below it never count.
        for (const engine::Transform* child : counter->transform().children())
            if (child->gameObject().name() == "Cube" && (!shownOnly || child->gameObject().activeSelf())) ++count;
        return count;
    }

    engine::World world;
    engine::GameObject* content = nullptr;
    IngameCurrencyHUD* counter = nullptr;
};

TEST_F(CurrencyCounter, HiddenAtStartShowingTheBalance) {
    EXPECT_FALSE(content->activeSelf());
    EXPECT_EQ(Shown(), "50");
}

TEST_F(CurrencyCounter, OneCubeShowsItForThreeSeconds) {
    counter->CollectSC();
    EXPECT_TRUE(counter->m_visible);
    EXPECT_TRUE(content->activeSelf());
    EXPECT_NEAR(SecondsUntilHidden(), 3.0f, 0.05f);
}

TEST_F(CurrencyCounter, TenCubesWithinASecondKeepItUpAboutTwelveSeconds) {
    for (int i = 0; i < 10; ++i) {
        counter->CollectSC();
        for (int f = 0; f < 6; ++f) Frame();
    }
    // Ten pickups with 6 frames after each have already used 60 frames, one second, before the
    // measuring starts; that second is added back.
    EXPECT_NEAR(SecondsUntilHidden() + 1.0f, 12.0f, 0.1f);
}

TEST_F(CurrencyCounter, TheAmountChangesWhenTheFlightArrives) {
    ResourceManager::AddSC(1);  // a pickup saves at once; the counter follows its cube
    counter->CollectSC();
    EXPECT_EQ(counter->Flights(), 1);
    // 20 frames are 0.33 s, still inside the half-second flight; the 15 below bring it to 35
    // frames or 0.58 s, past the arrival.
    for (int f = 0; f < 20; ++f) Frame();
    EXPECT_EQ(Shown(), "50");
    for (int f = 0; f < 15; ++f) Frame();
    EXPECT_EQ(counter->Flights(), 0);
    EXPECT_EQ(Shown(), "51");
}

TEST_F(CurrencyCounter, FlightsReuseTheCubeMadeAtStart) {
    EXPECT_EQ(Cubes(false), 1);
    EXPECT_EQ(Cubes(true), 0);
    counter->CollectSC();
    EXPECT_EQ(Cubes(true), 1);
    for (int f = 0; f < 40; ++f) Frame();
    EXPECT_EQ(Cubes(true), 0) << "parked after its flight";
    // No frame passes between these two calls, so the flights overlap: one takes the parked cube
    // and the other needs a new one.
    counter->CollectSC();
    counter->CollectSC();
    EXPECT_EQ(Cubes(true), 2);
    EXPECT_EQ(Cubes(false), 2) << "a second cube only for the overlapping flight";
    for (int f = 0; f < 40; ++f) Frame();
    EXPECT_EQ(Cubes(true), 0);
    EXPECT_EQ(Cubes(false), 2);
}

TEST_F(CurrencyCounter, FollowsTheBalanceOnlyAfterTheLevelsEnd) {
    ResourceManager::DeductSC(10);
    EXPECT_EQ(Shown(), "50");
    counter->OnGameOver();
    // The first deduction leaves 40 while the text stays at 50. Only this second one, made after
    // the game-over call, is expected to reach the text, as 50 - 10 - 10 = 30.
    ResourceManager::DeductSC(10);
    EXPECT_EQ(Shown(), "30");
}

}  // namespace
