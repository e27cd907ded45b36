// The shipped start-up scene, played headless: the progress-version wipe, the first-start set-up
// and the hand-over to the menu, on a first and a later start, and after a progress wipe.
#include <gtest/gtest.h>

#include "engine/content/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/SceneController.h"
#include "game/progress/CharacterLibrary.h"
#include "game/progress/EpisodeDefinitions.h"
#include "game/progress/SaveData.h"

using namespace tromble;

namespace {

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetStore(std::make_unique<engine::KeyValueStore>());
        CharacterLibrary::SetCurrentCharacter({});
    }

    /// Starts the game in a fresh world, as the executable does, and plays until the menu is up.
    static void Launch(engine::World& world) {
        engine::SceneLoader::Install(world);
        ASSERT_TRUE(world.LoadSceneNow("Init"));
        for (int frame = 0; frame < 30 && world.ActiveSceneName() != "MainMenu"; ++frame) world.Step(1.0f / 60.0f);
        ASSERT_EQ(world.ActiveSceneName(), "MainMenu");
    }

    static std::string KitchenLockKey() {
        return "EpisodeData" +
               EpisodeDefinitions::GetStoryEpisodeDefinition(EpisodeDefinitions::StoryEpisodeID::KitchenI)->Name +
               "Locked";
    }

    static std::string CurrentCharacterPath() {
        const auto& current = CharacterLibrary::CurrentCharacter();
        return current ? current.prefab->path : "";
    }
};

TEST_F(StartupTest, FirstStartWipesOldProgressAndUnlocksTheFirstAssets) {
    engine::Store().SetInt("CoinAmount", 5);  // progress of an older version
    engine::World world;
    Launch(world);

    const engine::KeyValueStore& store = engine::Store();
    EXPECT_FALSE(store.HasKey("CoinAmount"));
    EXPECT_EQ(SaveData::GetSCAmount(), 200);
    EXPECT_EQ(store.GetInt("IsNewVersion3", -1), 0);
    EXPECT_EQ(store.GetInt("HasLaunchedGameBefore", -1), 1);
    EXPECT_EQ(store.GetInt("LevelDataEp001Level001Locked", -1), 0);
    EXPECT_EQ(store.GetInt(KitchenLockKey(), -1), 0);
    EXPECT_EQ(store.GetInt("CharacterTromblerUnlocked", -1), 1);
    EXPECT_EQ(store.GetInt("CurrentCharacterIndex", -1), 0);
    EXPECT_EQ(SaveData::GetStarCount(), 0);
    EXPECT_EQ(CurrentCharacterPath(), "templates/characters/Trombler");
}

TEST_F(StartupTest, ALaterStartKeepsProgressAndTheChosenCharacter) {
    {
        engine::World first;
        Launch(first);
    }
    SaveData::SaveSCAmount(77);
    SaveData::SetCurrentCharacterIndex(2);  // chosen on the selection page
    CharacterLibrary::SetCurrentCharacter({});

    engine::World second;
    Launch(second);
    EXPECT_EQ(SaveData::GetSCAmount(), 77);
    EXPECT_EQ(SaveData::GetCurrentCharacterIndex(), 2);
    EXPECT_EQ(CurrentCharacterPath(), "templates/characters/Robot");  // the menu's library chose it
}

TEST_F(StartupTest, WipingProgressRestartsIntoAFirstStart) {
    engine::World world;
    Launch(world);
    SaveData::SaveSCAmount(77);
    SaveData::SetCurrentCharacterIndex(3);

    SceneController::WipeProgressAndRestart();
    world.Step(1.0f / 60.0f);
    ASSERT_EQ(world.ActiveSceneName(), "Init");
    EXPECT_FALSE(engine::Store().HasKey("CoinAmount"));
    for (int frame = 0; frame < 30 && world.ActiveSceneName() != "MainMenu"; ++frame) world.Step(1.0f / 60.0f);
    ASSERT_EQ(world.ActiveSceneName(), "MainMenu");
    EXPECT_EQ(engine::Store().GetInt("HasLaunchedGameBefore", -1), 1);
    EXPECT_EQ(SaveData::GetCurrentCharacterIndex(), 0);
    EXPECT_EQ(engine::Store().GetInt("CharacterTromblerUnlocked", -1), 1);
    // The wipe also cleared the version key, so the new start wiped once more, harmlessly.
    EXPECT_EQ(engine::Store().GetInt("IsNewVersion3", -1), 0);
}

}  // namespace
