/*
 * Sets up one racing episode's page from saved progress and handles buying and starting its race.
 * Start looks up the episode and runs ReInitialize, which picks the open or the locked set-up; the
 * locked one also works out m_unlockPrice, the amount UnlockViaSC later tests and deducts. A
 * purchase goes back through the parent menu, whose CheckLocks runs ReInitialize on its pages
 * again. Play depends on the level that ReInitialize stored and on its saved lock state.
 */
#include "game/ui/RacingEpisodePage.h"

#include "engine/core/Log.h"
#include "game/audio/MyAudioManager.h"
#include "game/core/Constants.h"
#include "game/core/CoroutineExtensions.h"
#include "game/core/GameManager.h"
#include "game/core/SceneController.h"
#include "game/progress/LevelDefinitions.h"
#include "game/progress/ResourceManager.h"
#include "game/progress/SaveData.h"
#include "game/ui/LevelButton.h"
#include "game/ui/OptionalText.h"
#include "game/ui/RacingMenu.h"
#include "game/ui/ShowObject.h"

namespace tromble {
void RacingEpisodePage::Reflect(engine::TypeBuilder<RacingEpisodePage>& type) {
    type.Field("m_episode", &RacingEpisodePage::m_episode)
        .Field("m_levelContent", &RacingEpisodePage::m_levelContent)
        .Field("m_unlockableContent", &RacingEpisodePage::m_unlockableContent)
        .Field("m_lockedContent", &RacingEpisodePage::m_lockedContent)
        .Field("m_idleAnimator", &RacingEpisodePage::m_idleAnimator)
        .Field("m_episodeTopics", &RacingEpisodePage::m_episodeTopics)
        .Field("m_lvlBtn", &RacingEpisodePage::m_lvlBtn)
        .Field("m_currentStarsText", &RacingEpisodePage::m_currentStarsText)
        .Field("m_requiredStarsText", &RacingEpisodePage::m_requiredStarsText)
        .Field("m_priceText", &RacingEpisodePage::m_priceText);
    type.Operation("UnlockViaSC", &RacingEpisodePage::UnlockViaSC).Operation("Play", &RacingEpisodePage::Play);
}
TROMBLE_COMPONENT(RacingEpisodePage);

void RacingEpisodePage::Start() {
    m_racingMenu = gameObject().GetComponentInParent<RacingMenu>(true);
    m_epDef = EpisodeDefinitions::GetRacingEpisodeDefinition(m_episode);
    ReInitialize();
}

void RacingEpisodePage::ReInitialize() {
    // Null before Start has run, so a CheckLocks call that reaches the page earlier changes
    // nothing; Start does the set-up later.
    if (!m_epDef) return;
    SetEpisodeTopic();
    const std::vector<const LevelDefinition*> levels = LevelDefinitions::GetLevelDefinitionsFromEpisode(*m_epDef);
    if (levels.empty()) {
        engine::Log::Error("Racing episode " + m_epDef->Name + " has no level.");
        return;
    }
    if (RacingMenu::IsEpisodeLocked(*m_epDef)) InitializeLockedState(*levels.front());
    else InitializeLevelsUnlockedState(*levels.front());
    // Play starts the button's level; the episode's first level is used when no button is set.
    const LevelButton* button = m_lvlBtn.Get();
    m_currentLevelDef = button ? button->LevelDefinition : levels.front();
}

void RacingEpisodePage::SetEpisodeTopic() {
    for (const engine::Ref<engine::Text>& topic : m_episodeTopics)
        if (engine::Text* field = topic.Get()) field->text = m_epDef->Name;
}

void RacingEpisodePage::InitializeLevelsUnlockedState(const LevelDefinition& level) {
    SetContentUnlocked();
    // Play refuses a level whose saved state is locked, so opening the episode must also open its
    // race in the save.
    SaveData::SaveLevelLocked(level, false);
    InitializeButton(level);
}

void RacingEpisodePage::InitializeLockedState(const LevelDefinition& level) {
    InitializeButton(level);
    SetRequiredStars();
    StartCoroutine(CoroutineExtensions::DelayAction([this] { SetContentLocked(); }, 0.02f));
}

void RacingEpisodePage::InitializeButton(const LevelDefinition& level) {
    LevelButton* button = m_lvlBtn.Get();
    if (!button) return;
    button->gameObject().SetName("LevelButton_" + level.Scene);
    button->Initialize(level);
}

void RacingEpisodePage::SetContentUnlocked() {
    SetShown(m_levelContent, true);
    SetShown(m_lockedContent, false);
    SetShown(m_unlockableContent, false);
}

void RacingEpisodePage::SetContentLocked() {
    // Hiding all three first leaves at most one look shown, whichever was visible before.
    for (const auto* look : {&m_levelContent, &m_lockedContent, &m_unlockableContent}) SetShown(*look, false);
    const bool previousLocked = EpisodeDefinitions::IsPreviousRacingEpisodeLocked(
        *m_epDef, [](const EpisodeDefinition& ep) { return SaveData::GetEpisodeSaveData(ep).Locked; });
    SetShown(previousLocked ? m_lockedContent : m_unlockableContent, true);
}

void RacingEpisodePage::SetRequiredStars() {
    const int stars = SaveData::GetStarCount();
    // With 30 stars required, 22 owned and 25 sugar cubes a star, the price is (30 - 22) * 25 =
    // 200. It is kept until the next locked set-up, so stars earned meanwhile do not change it.
    m_unlockPrice = (m_epDef->StarsRequired - stars) * Constants::SingleStarSCValue;
    SetOptionalText(m_currentStarsText, std::to_string(stars));
    SetOptionalText(m_requiredStarsText, std::to_string(m_epDef->StarsRequired));
    SetOptionalText(m_priceText, std::to_string(m_unlockPrice));
}

bool RacingEpisodePage::HasEnoughStars() const { return m_epDef && SaveData::GetStarCount() >= m_epDef->StarsRequired; }

void RacingEpisodePage::UnlockViaSC() {
    if (!m_epDef || !ResourceManager::HasEnoughSC(m_unlockPrice)) return;
    // The save comes before CheckLocks, which reads the lock state again for the pages. This page
    // then takes the open branch, which leaves m_unlockPrice alone, so the amount deducted is the
    // one tested above.
    SaveData::SaveEpisodeLocked(*m_epDef, false);
    if (RacingMenu* menu = m_racingMenu.Get()) menu->CheckLocks();
    ResourceManager::DeductSC(m_unlockPrice);
    MyAudioManager::PlayFlat(&MyAudioManager::Audio_LevelUnlock01);
}

void RacingEpisodePage::Play() {
    // A locked race is not played, whatever button content reaches this.
    if (!m_currentLevelDef || SaveData::GetLevelSaveData(*m_currentLevelDef).Locked) return;
    // Set before the load starts, so code that runs while the scene loads already sees the chosen
    // race.
    GameManager::CurrentLevel = m_currentLevelDef;
    SceneController::LoadSceneWithLoadingScreen(m_currentLevelDef->Scene);
}

}  // namespace tromble
