#pragma once
// The shipped first level loaded in-process headless, as chosen from the menu, in a fresh store.
#include <gtest/gtest.h>

#include "../player/InputTestSupport.h"
#include "engine/content/ProjectSettings.h"
#include "engine/content/SceneLoader.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameManager.h"
#include "game/progress/LevelDefinitions.h"

namespace tromble::testing {

class FirstLevelTest : public InputWorldTest {
protected:
    void SetUp() override {
        InputWorldTest::SetUp();
        engine::SetStore(std::make_unique<engine::KeyValueStore>());
        engine::Input::FeedScreen(720, 1280, 320.0f);
        engine::ProjectSettings::Load();
        GameManager::CurrentLevel = LevelDefinitions::LevelDefinitionsDict().Find("Ep001Level001");
        engine::SceneLoader::Install(world);
        ASSERT_TRUE(world.LoadSceneNow("Ep001Level001"));
    }
    void TearDown() override {
        GameManager::CurrentLevel = nullptr;
        InputWorldTest::TearDown();
    }
    GameManager& Manager() { return *GameManager::Instance(); }
    /// Steps until the introduction has handed over to the first tap.
    void PlayIntroduction() {
        Frame();  // the level starts: the introduction begins as a cutscene
        for (int i = 0; i < 60 * 10 && Manager().GameState == GameState::InCutscene; ++i) Frame();
        ASSERT_EQ(Manager().GameState, GameState::WaitingForStart);
    }
};

}  // namespace tromble::testing
