#pragma once
// The shipped menu scene, loaded headless on a 720 x 1280 screen with a fresh in-memory store
// holding the first-start unlocks, and taps on its buttons found through the run report's list.
#include <gtest/gtest.h>

#include <string>

#include "../levelrun/ShippedSceneTest.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiReport.h"
#include "game/core/GameManager.h"
#include "game/progress/CharacterLibrary.h"
#include "game/progress/LevelDefinitions.h"
#include "game/progress/SaveData.h"
#include "game/ui/EpisodePage.h"
#include "game/ui/LevelSelection.h"
#include "game/ui/MainMenu.h"

namespace tromble::testing {

/// Marks the first `stars` missions of the story levels completed, in level order.
inline void EarnStars(int stars) {
    for (const LevelDefinition& level : LevelDefinitions::StoryLevelDefinitions())
        for (const MissionDefinition& mission : level.Missions)
            if (stars-- > 0) SaveData::SaveLevelMissionCompleted(level, mission);
}

class MenuSceneTest : public ShippedSceneTest {
protected:
    void SetUp() override {
        ShippedSceneTest::SetUp();
        MainMenu::NextLevel = nullptr;
        LevelSelection::ReturningWithoutCompletion = false;
        LevelSelection::NextLevelWasUnlockedAlready = false;
        SaveData::SaveLevelLocked(Level("Ep001Level001"), false);
        SaveData::SaveEpisodeLocked(*EpisodeDefinitions::GetStoryEpisodeDefinition(
                                        EpisodeDefinitions::StoryEpisodeID::KitchenI),
                                    false);
    }
    void TearDown() override {
        MainMenu::NextLevel = nullptr;
        ShippedSceneTest::TearDown();
    }

    /// Loads the menu and lets its start-up run (pager snapped, arrows updated).
    void OpenMenu() {
        ASSERT_TRUE(world.LoadSceneNow("MainMenu"));
        Seconds(0.5f);
        ASSERT_NE(MainMenu::Instance(), nullptr);
    }
    static const LevelDefinition& Level(const std::string& scene) {
        return *LevelDefinitions::GetLevelDefinitionByLevelName(scene);
    }
    LevelSelection& Pager() { return *MainMenu::Instance()->LevelSelection; }

    /// The report's entry of the button named `name` (a pressable one first, as several pages
    /// have a button of the same name), or null JSON.
    nlohmann::json Button(const std::string& name) {
        nlohmann::json found;
        for (const auto& entry : engine::UiReport::Collect(world)) {
            if (entry["name"] != name) continue;
            if (entry["pressable"].get<bool>()) return entry;
            if (found.is_null()) found = entry;
        }
        return found;
    }
    /// Taps the centre of a button that the report calls pressable, then lets `settle` pass.
    void TapButton(const std::string& name, float settle = 1.0f) {
        const nlohmann::json entry = Button(name);
        ASSERT_FALSE(entry.is_null()) << name << " is not listed";
        ASSERT_TRUE(entry["pressable"].get<bool>()) << name << " cannot be pressed";
        const auto& r = entry["rect"];
        const engine::Vec2 centre{(r[0].get<float>() + r[2].get<float>() / 2) * 720.0f,
                                  (r[1].get<float>() + r[3].get<float>() / 2) * 1280.0f};
        Tap(centre);
        Seconds(settle);
    }
    void PressBackKey(float settle = 0.6f) {
        Frame([] { engine::Input::FeedKeyDown("Escape"); });
        Frame([] { engine::Input::FeedKeyUp("Escape"); });
        Seconds(settle);
    }
    bool Active(const std::string& path) {
        const engine::GameObject* object = world.Find(path);
        return object && object->activeInHierarchy();
    }
};

}  // namespace tromble::testing
