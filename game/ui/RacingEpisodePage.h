#pragma once
/// One page of the racing menu: a racing episode and its single race, open (the race's
/// button), buyable for sugar cubes, or locked.
///
/// Rules (`ReInitialize`, also when the page starts):
/// - every topic text shows the episode's name; L is the episode's first level;
/// - open episode (`RacingMenu::IsEpisodeLocked` false; reaching the star requirement opens it
///   and saves it open): the level look shown, the others hidden, L saved unlocked, the level
///   button named "LevelButton_" + L's scene and set up with L;
/// - locked episode: the button named and set up the same way; stars owned and required shown,
///   price := (required − owned) × 25 sugar cubes; 0.02 s later all three looks hidden, then the
///   locked look when the previous racing episode is still locked, else the buyable look;
/// - `UnlockViaSC()` with enough sugar cubes: the episode saved open, every page of the menu set
///   up again, the price paid, `Audio_LevelUnlock01`; otherwise nothing;
/// - `Play()` loads the race behind the loading screen as the level being played (not while
///   the race is still locked).
/// Content: {"type": "RacingEpisodePage", "m_episode": "RacingKitchen", "m_levelContent": "@open",
///           "m_unlockableContent": "@buy", "m_lockedContent": "@locked", "m_lvlBtn": "@button", ...}
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/ui/Text.h"
#include "game/progress/EpisodeDefinitions.h"
#include "game/progress/LevelDefinition.h"

namespace tromble {

class LevelButton;
class RacingMenu;

class RacingEpisodePage : public engine::Component {
public:
    EpisodeDefinitions::RacingEpisodeID m_episode = EpisodeDefinitions::RacingEpisodeID::RacingKitchen;
    engine::Ref<engine::GameObject> m_levelContent;
    engine::Ref<engine::GameObject> m_unlockableContent;
    engine::Ref<engine::GameObject> m_lockedContent;
    engine::Ref<engine::Animation> m_idleAnimator;
    std::vector<engine::Ref<engine::Text>> m_episodeTopics;
    engine::Ref<LevelButton> m_lvlBtn;
    engine::Ref<engine::Text> m_currentStarsText;
    engine::Ref<engine::Text> m_requiredStarsText;
    engine::Ref<engine::Text> m_priceText;

    // Runtime state.
    const EpisodeDefinition* m_epDef = nullptr;
    const LevelDefinition* m_currentLevelDef = nullptr;
    engine::Ref<RacingMenu> m_racingMenu;
    int m_unlockPrice = 0;

    void Start() override;
    bool WantsUpdates() const override { return false; }

    void ReInitialize();
    void UnlockViaSC();
    void Play();
    bool HasEnoughStars() const;

    static void Reflect(engine::TypeBuilder<RacingEpisodePage>& type);

private:
    void SetEpisodeTopic();
    void InitializeLevelsUnlockedState(const LevelDefinition& level);
    void InitializeLockedState(const LevelDefinition& level);
    void InitializeButton(const LevelDefinition& level);
    void SetContentUnlocked();
    void SetContentLocked();
    void SetRequiredStars();
};

}  // namespace tromble

TROMBLE_ENUM(tromble::EpisodeDefinitions::RacingEpisodeID, RacingKitchen, RacingYard, RacingGym);
