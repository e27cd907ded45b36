#pragma once
/// One story episode's screen of the menu's pager. Unlocked it shows the level buttons (a boss
/// episode only its first); locked it shows the stars still needed and, when the episode before
/// is unlocked, an offer to unlock it now for sugar cubes. A tapped level switches the page to
/// that level's mission preview, from which Play loads the level.
/// Content: {"type": "EpisodePage", "m_episode": "KitchenI", "m_levelsParent": "@levels",
///           "m_missionsParent": "@missions", "m_levelContent": "@levelView", "m_prewarmContent": "@preview",
///           "m_unlockableContent": "@unlockable", "m_lockedContent": "@locked", "m_idleAnimator": "@idle",
///           "m_pageSwitchAnimator": "@switch", "m_episodeTopics": ["@title"], "m_prewarmTopic": "@heading",
///           "m_currentStarsText": "@have", "m_requiredStarsText": "@need", "m_priceText": "@price"}.
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/progress/EpisodeDefinitions.h"
#include "game/progress/LevelDefinition.h"
#include "game/ui/LevelButton.h"
#include "game/ui/MissionUIItem.h"

namespace tromble {

class LevelSelection;

class EpisodePage : public engine::Component {
public:
    /// Name of the idle clip on `m_idleAnimator`.
    static constexpr const char* kIdleClip = "EpisodeIdle01";
    /// Sugar cubes per missing star when unlocking an episode early.
    static constexpr int kSingleStarSCValue = 25;

    EpisodeDefinitions::StoryEpisodeID m_episode = EpisodeDefinitions::StoryEpisodeID::KitchenI;
    engine::Ref<engine::GameObject> m_levelsParent;
    engine::Ref<engine::GameObject> m_missionsParent;
    engine::Ref<engine::GameObject> m_levelContent;
    engine::Ref<engine::GameObject> m_prewarmContent;
    engine::Ref<engine::GameObject> m_unlockableContent;
    engine::Ref<engine::GameObject> m_lockedContent;
    engine::Ref<engine::Animation> m_idleAnimator;
    engine::Ref<engine::Animation> m_pageSwitchAnimator;
    std::vector<engine::Ref<engine::Text>> m_episodeTopics;
    engine::Ref<engine::Text> m_prewarmTopic;
    engine::Ref<engine::Text> m_currentStarsText;
    engine::Ref<engine::Text> m_requiredStarsText;
    engine::Ref<engine::Text> m_priceText;

    /// Every level button under `m_levelsParent`, inactive ones included, in hierarchy order.
    std::vector<LevelButton*> LevelButtons;

    bool WantsUpdates() const override { return false; }
    /// Collects the mission rows, the pager above and the level buttons, takes the episode, then
    /// ReInitialize.
    void Start() override;

    /// Topics := the episode's name; the unlocked or locked view for its lock state.
    void ReInitialize();
    void SetIdleAnimation(bool animate);
    void SetEpisodeTopic(const std::string& topic);
    void InitializeLockedState();
    void InitializeLevelsUnlockedState();
    void InitializeBossUnlockedState();
    /// Pays the price and unlocks the episode when the player has enough sugar cubes.
    void UnlockViaSC();
    void SetContentUnlocked();
    /// All views off, then the locked view when the episode before is locked too, else the
    /// unlockable view.
    void SetContentLocked();
    /// Price := (required − earned stars) × 25; shows earned, required and price.
    void SetRequiredStars();
    void InitializeMissions(const LevelDefinition& lvlDef);
    /// Opens the mission preview of `lvlDef`: pager still, arrows hidden, heading and missions.
    void GoToPrewarm(const LevelDefinition& lvlDef);
    void ClosePrewarm();
    /// Loads the previewed level behind the loading screen.
    void Play();

    const EpisodeDefinition* Episode() const { return m_epDef; }
    int UnlockPrice() const { return m_unlockPrice; }
    const LevelDefinition* PreviewedLevel() const { return m_currentLevelDef; }
    LevelSelection* LevelSelectionAbove() const { return m_levelSelection.Get(); }

    static void Reflect(engine::TypeBuilder<EpisodePage>& type);

private:
    engine::Routine PageSwitchRoutine(bool goToPrewarm);
    /// Names button i "LevelButton_" + scene and initializes it with `level`.
    void InitializeButton(std::size_t i, const LevelDefinition& level);
    void SetFirstLevelUnlocked();

    std::vector<MissionUIItem*> m_missionItems;
    const LevelDefinition* m_currentLevelDef = nullptr;
    engine::Ref<LevelSelection> m_levelSelection;
    int m_unlockPrice = 0;
    const EpisodeDefinition* m_epDef = nullptr;
};

}  // namespace tromble

TROMBLE_ENUM(tromble::EpisodeDefinitions::StoryEpisodeID, KitchenI, KitchenII, KitchenBoss, BackyardI, BackyardII,
             BackyardBoss, GymI, GymII, GymBoss, DrivewayI, DrivewayII, DrivewayBoss);
