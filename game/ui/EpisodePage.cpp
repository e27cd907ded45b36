/*
 * Fills one episode's page and switches it between level list, lock view and mission preview.
 * Start collects the page's parts and its episode, then ReInitialize picks the view from the
 * episode's lock state and type. GoToPrewarm keeps the chosen level in m_currentLevelDef and holds
 * the pager still; from there Play loads that level and ClosePrewarm returns to the list.
 * UnlockViaSC checks and pays the price that SetRequiredStars worked out, so the locked state has
 * to be set up before it.
 */
#include "game/ui/EpisodePage.h"

#include "engine/core/Log.h"
#include "game/audio/MyAudioManager.h"
#include "game/core/CoroutineExtensions.h"
#include "game/core/GameManager.h"
#include "game/core/SceneController.h"
#include "game/player/SharedSound.h"
#include "game/progress/LevelDefinitions.h"
#include "game/progress/ResourceManager.h"
#include "game/progress/SaveData.h"
#include "game/ui/LevelSelection.h"

namespace tromble {

void EpisodePage::Reflect(engine::TypeBuilder<EpisodePage>& type) {
    type.Field("m_episode", &EpisodePage::m_episode)
        .Field("m_levelsParent", &EpisodePage::m_levelsParent)
        .Field("m_missionsParent", &EpisodePage::m_missionsParent)
        .Field("m_levelContent", &EpisodePage::m_levelContent)
        .Field("m_prewarmContent", &EpisodePage::m_prewarmContent)
        .Field("m_unlockableContent", &EpisodePage::m_unlockableContent)
        .Field("m_lockedContent", &EpisodePage::m_lockedContent)
        .Field("m_idleAnimator", &EpisodePage::m_idleAnimator)
        .Field("m_pageSwitchAnimator", &EpisodePage::m_pageSwitchAnimator)
        .Field("m_episodeTopics", &EpisodePage::m_episodeTopics)
        .Field("m_prewarmTopic", &EpisodePage::m_prewarmTopic)
        .Field("m_currentStarsText", &EpisodePage::m_currentStarsText)
        .Field("m_requiredStarsText", &EpisodePage::m_requiredStarsText)
        .Field("m_priceText", &EpisodePage::m_priceText);
    // Buttons in the content call these by the quoted names, so a name changed here must change
    // there too.
    type.Operation("UnlockViaSC", &EpisodePage::UnlockViaSC)
        .Operation("Play", &EpisodePage::Play)
        .Operation("ClosePrewarm", &EpisodePage::ClosePrewarm);
}
TROMBLE_COMPONENT(EpisodePage);

void EpisodePage::Start() {
    if (m_missionsParent) m_missionItems = m_missionsParent->GetComponentsInChildren<MissionUIItem>(true);
    m_levelSelection = gameObject().GetComponentInParent<LevelSelection>(true);
    LevelButtons = m_levelsParent ? m_levelsParent->GetComponentsInChildren<LevelButton>(true)
                                  : std::vector<LevelButton*>{};
    // Taken after the buttons and the pager are collected, because ReInitialize fills the buttons
    // straight away.
    m_epDef = EpisodeDefinitions::GetStoryEpisodeDefinition(m_episode);
    ReInitialize();
}

void EpisodePage::ReInitialize() {
    // Without an episode, as before Start, the page stays as the content laid it out.
    if (!m_epDef) return;
    SetEpisodeTopic(m_epDef->Name);
    const bool locked = LevelSelection::IsEpisodeLocked(*m_epDef);
    switch (m_epDef->Type) {
        case EpisodeDefinition::EpisodeType::Levels:
            locked ? InitializeLockedState() : InitializeLevelsUnlockedState();
            break;
        case EpisodeDefinition::EpisodeType::Boss:
            locked ? InitializeLockedState() : InitializeBossUnlockedState();
            break;
        default:
            break;
    }
}

void EpisodePage::SetIdleAnimation(bool animate) {
    engine::Animation* idle = m_idleAnimator.Get();
    if (!idle) return;
    if (animate) {
        idle->Play(kIdleClip);
        return;
    }
    // Puts the figures into the clip's pose at time 0 before stopping, so the page rests in its
    // starting pose and not wherever the idle happened to be. Without such a clip it only stops.
    if (engine::ClipState* state = idle->State(kIdleClip)) {
        state->SetTime(0.0f);
        idle->Sample();
    }
    idle->Stop();
}

void EpisodePage::SetEpisodeTopic(const std::string& topic) {
    for (auto& text : m_episodeTopics)
        if (text) text->text = topic;
}

void EpisodePage::InitializeButton(std::size_t i, const LevelDefinition& level) {
    // A level without a button is logged and left out, and the rest go on. With 5 buttons and 6
    // levels, i = 5 ends here; with more buttons than levels, the extra ones are not touched.
    if (i >= LevelButtons.size()) {
        engine::Log::Error("Episode page '" + name() + "' has no button for level " + level.Scene);
        return;
    }
    LevelButtons[i]->gameObject().SetName("LevelButton_" + level.Scene);
    LevelButtons[i]->Initialize(level);
}

void EpisodePage::InitializeLockedState() {
    const auto levels = LevelDefinitions::GetLevelDefinitionsFromEpisode(*m_epDef);
    for (std::size_t i = 0; i < levels.size(); ++i) InitializeButton(i, *levels[i]);
    SetRequiredStars();
    // The views change 0.02 s later, so the level view is not switched off in the same step in
    // which its buttons are initialized.
    StartCoroutine(CoroutineExtensions::DelayAction([this] { SetContentLocked(); }, 0.02f));
}

void EpisodePage::SetFirstLevelUnlocked() {
    const auto levels = LevelDefinitions::GetLevelDefinitionsFromEpisode(*m_epDef);
    // Saved every time an unlocked page is set up; repeating it changes nothing. Both callers do
    // this before they initialize buttons, so by then the save already has the first level open.
    if (!levels.empty()) SaveData::SaveLevelLocked(*levels.front(), false);
}

void EpisodePage::InitializeLevelsUnlockedState() {
    SetContentUnlocked();
    SetFirstLevelUnlocked();
    const auto levels = LevelDefinitions::GetLevelDefinitionsFromEpisode(*m_epDef);
    for (std::size_t i = 0; i < levels.size(); ++i) InitializeButton(i, *levels[i]);
}

void EpisodePage::InitializeBossUnlockedState() {
    SetContentUnlocked();
    SetFirstLevelUnlocked();
    const auto levels = LevelDefinitions::GetLevelDefinitionsFromEpisode(*m_epDef);
    if (!levels.empty()) InitializeButton(0, *levels.front());
}

void EpisodePage::UnlockViaSC() {
    if (!m_epDef || !ResourceManager::HasEnoughSC(m_unlockPrice)) return;
    // Saved before CheckLocks, so that a lock check made from here on finds the episode open.
    SaveData::SaveEpisodeLocked(*m_epDef, false);
    if (LevelSelection* selection = m_levelSelection.Get()) selection->CheckLocks();
    ResourceManager::DeductSC(m_unlockPrice);
    SharedSound::PlayFlat(&MyAudioManager::Audio_LevelUnlock01);
}

void EpisodePage::SetContentUnlocked() {
    if (m_levelContent) m_levelContent->SetActive(true);
    if (m_lockedContent) m_lockedContent->SetActive(false);
    if (m_unlockableContent) m_unlockableContent->SetActive(false);
}

void EpisodePage::SetContentLocked() {
    if (m_levelContent) m_levelContent->SetActive(false);
    if (m_lockedContent) m_lockedContent->SetActive(false);
    if (m_unlockableContent) m_unlockableContent->SetActive(false);
    // The episode before is judged by the Locked flag in its save data, while this episode's own
    // state came from LevelSelection::IsEpisodeLocked.
    const bool previousLocked = EpisodeDefinitions::IsPreviousStoryEpisodeLocked(
        *m_epDef, [](const EpisodeDefinition& ep) { return SaveData::GetEpisodeSaveData(ep).Locked; });
    engine::GameObject* view = previousLocked ? m_lockedContent.Get() : m_unlockableContent.Get();
    if (view) view->SetActive(true);
}

void EpisodePage::SetRequiredStars() {
    const int stars = SaveData::GetStarCount();
    const int required = m_epDef->StarsRequired;
    // With 30 stars required and 26 earned, the price is (30 - 26) × 25 = 100 sugar cubes.
    // UnlockViaSC uses this stored value and does not count the stars again.
    m_unlockPrice = (required - stars) * kSingleStarSCValue;
    if (m_currentStarsText) m_currentStarsText->text = std::to_string(stars);
    if (m_requiredStarsText) m_requiredStarsText->text = std::to_string(required);
    if (m_priceText) m_priceText->text = std::to_string(m_unlockPrice);
}

void EpisodePage::InitializeMissions(const LevelDefinition& lvlDef) {
    // Rows and missions are paired up to the shorter list. Rows beyond the level's missions keep
    // what they showed before.
    for (std::size_t i = 0; i < m_missionItems.size() && i < lvlDef.Missions.size(); ++i)
        m_missionItems[i]->Initialize(lvlDef.Missions[i], SaveData::IsMissionCompleted(lvlDef, lvlDef.Missions[i]));
}

void EpisodePage::GoToPrewarm(const LevelDefinition& lvlDef) {
    LevelSelection::InPrewarm = true;
    LevelSelection* selection = m_levelSelection.Get();
    if (selection) {
        selection->HideArrows();
        selection->SaveCurrentEpisode();
    }
    // Only the address is kept, and Play hands it on to GameManager::CurrentLevel, so the
    // definition must outlive this page.
    m_currentLevelDef = &lvlDef;
    if (selection) selection->SetScrollRectEnabled(false);
    if (m_prewarmTopic) m_prewarmTopic->text = "关卡 " + std::to_string(lvlDef.Index) + " - 任务";
    InitializeMissions(lvlDef);
    StartCoroutine(PageSwitchRoutine(true));
}

void EpisodePage::ClosePrewarm() {
    LevelSelection::InPrewarm = false;
    if (LevelSelection* selection = m_levelSelection.Get()) {
        selection->UpdateArrows();
        selection->SetScrollRectEnabled(true);
    }
    StartCoroutine(PageSwitchRoutine(false));
}

engine::Routine EpisodePage::PageSwitchRoutine(bool goToPrewarm) {
    if (m_pageSwitchAnimator) m_pageSwitchAnimator->Play();
    // The views are swapped 0.1 s into the switch clip, so the change falls within its movement
    // and not before it.
    co_await engine::WaitForSeconds(0.1f);
    if (m_levelContent) m_levelContent->SetActive(!goToPrewarm);
    if (m_prewarmContent) m_prewarmContent->SetActive(goToPrewarm);
}

void EpisodePage::Play() {
    if (!m_currentLevelDef) return;
    // Set before the load, because the level's code goes by it; GameOverPage, for one, looks up
    // the next level from it.
    GameManager::CurrentLevel = m_currentLevelDef;
    SceneController::LoadSceneWithLoadingScreen(m_currentLevelDef->Scene);
}

}  // namespace tromble
