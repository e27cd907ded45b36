#pragma once
// A world that loads shipped scenes in-process headless as the game does: a fresh store, a
// phone screen, the project settings and the scene loader; no level is current until one loads.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../player/InputTestSupport.h"
#include "engine/content/ProjectSettings.h"
#include "engine/content/SceneLoader.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameManager.h"
#include "game/progress/LevelDefinitions.h"

namespace tromble::testing {

class ShippedSceneTest : public InputWorldTest {
protected:
    void SetUp() override {
        InputWorldTest::SetUp();
        engine::SetStore(std::make_unique<engine::KeyValueStore>());
        engine::Input::FeedScreen(720, 1280, 320.0f);
        engine::ProjectSettings::Load();
        GameManager::CurrentLevel = nullptr;
        engine::SceneLoader::Install(world);
    }
    void TearDown() override {
        GameManager::CurrentLevel = nullptr;
        InputWorldTest::TearDown();
    }
    /// Loads the level `scene` as the menu starts it: its definition becomes the current level.
    void LoadLevel(const std::string& scene) {
        GameManager::CurrentLevel = LevelDefinitions::GetLevelDefinitionByLevelName(scene);
        ASSERT_NE(GameManager::CurrentLevel, nullptr) << scene;
        ASSERT_TRUE(world.LoadSceneNow(scene));
    }
    GameManager& Manager() { return *GameManager::Instance(); }
    /// Steps until the introduction has handed over to the first tap (at most 15 s).
    void PlayIntroduction() {
        Frame();  // the level starts: the introduction begins as a cutscene
        for (int i = 0; i < 60 * 15 && Manager().GameState != GameState::WaitingForStart; ++i) Frame();
        ASSERT_EQ(Manager().GameState, GameState::WaitingForStart);
    }
};

}  // namespace tromble::testing
