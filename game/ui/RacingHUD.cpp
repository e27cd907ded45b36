/*
 * Copies race state into the HUD texts and plays short animations when points or laps are added.
 * Update polls the game manager each frame and leaves the texts alone outside racing mode, while
 * the animations come from events subscribed in OnEnable and dropped in OnDisable. The caption
 * functions are static and depend on their arguments alone. A missing text or animator is skipped,
 * and a missing race gives fallback captions.
 */
#include "game/ui/RacingHUD.h"

#include <algorithm>
#include <array>

#include "game/core/GameManager.h"
#include "game/core/TimeFormat.h"
#include "game/ui/IngameUIManager.h"
#include "game/ui/ShowObject.h"

namespace tromble {
namespace {

void SetAll(const std::vector<engine::Ref<engine::Text>>& texts, const std::string& value) {
    for (const engine::Ref<engine::Text>& text : texts)
        if (engine::Text* field = text.Get()) field->text = value;
}

void PlayDefault(const engine::Ref<engine::Animation>& animator) {
    if (engine::Animation* clips = animator.Get()) clips->Play();
}

int LapsOfRace(const GameManager& manager) {
    const RaceRun* race = manager.Race();
    return race ? race->LapCount() : 0;
}

}  // namespace

void RacingHUD::Reflect(engine::TypeBuilder<RacingHUD>& type) {
    type.Field("m_content", &RacingHUD::m_content)
        .Field("m_contentRegular", &RacingHUD::m_contentRegular)
        .Field("m_pointsText", &RacingHUD::m_pointsText)
        .Field("m_rankTexts", &RacingHUD::m_rankTexts)
        .Field("m_timerTexts", &RacingHUD::m_timerTexts)
        .Field("m_lapTexts", &RacingHUD::m_lapTexts)
        .Field("m_contentPoints", &RacingHUD::m_contentPoints)
        .Field("m_contentTimer", &RacingHUD::m_contentTimer)
        .Field("m_contentLaps", &RacingHUD::m_contentLaps)
        .Field("m_contentRank", &RacingHUD::m_contentRank)
        .Field("m_pointsAnimator", &RacingHUD::m_pointsAnimator)
        .Field("m_lapsAnimator", &RacingHUD::m_lapsAnimator);
    type.Operation("SetActive", &RacingHUD::SetActive).Operation("OnGameOver", &RacingHUD::OnGameOver);
}
TROMBLE_COMPONENT(RacingHUD);

std::string RacingHUD::RankText(int rank) {
    static const std::array<std::string, 3> kPlaces{"1st", "2nd", "3rd"};
    // Ranks count from 0: 0 gives "1st", 2 gives "3rd", and 3, or the -1 that Update passes
    // without a race, gives an empty caption.
    if (rank < 0 || rank >= static_cast<int>(kPlaces.size())) return "";
    return kPlaces[static_cast<std::size_t>(rank)];
}

std::string RacingHUD::LapText(int lap, int laps) {
    // std::clamp needs an upper bound that is not below the lower one, hence the minimum of 1.
    // With 3 laps, lap 0 shows "1/3" and lap 4 shows "3/3"; without a race the text is "1/0".
    return std::to_string(std::clamp(lap, 1, std::max(laps, 1))) + "/" + std::to_string(laps);
}

void RacingHUD::OnEnable() {
    m_subscriptions.push_back(GameManager::OnPointsAdded.Subscribe([this] { AnimatePoints(); }));
    m_subscriptions.push_back(GameManager::OnLapAdded.Subscribe([this] { AnimateLaps(); }));
}

// The callbacks capture this, so the subscriptions must not outlast the enabled time; enabling
// again adds fresh ones to an empty list.
void RacingHUD::OnDisable() { m_subscriptions.clear(); }

void RacingHUD::Update() {
    const GameManager* manager = GameManager::Instance();
    if (!manager || GameManager::GameMode != GameMode::Racing) return;
    if (engine::Text* points = m_pointsText.Get()) points->text = std::to_string(manager->Points);
    SetAll(m_timerTexts, TimeFormat::GetTimeAsString(manager->PlayTimer, true, true, true));
    const RaceRun* race = manager->Race();
    SetAll(m_rankTexts, RankText(race ? race->PlayerRank() : -1));
    SetAll(m_lapTexts, LapText(manager->Lap, LapsOfRace(*manager)));
}

void RacingHUD::SetActive(bool active) {
    SetShown(m_content, active);
    SetShown(m_contentRegular, true);
}

void RacingHUD::OnGameOver() {
    // SetActive does not show these groups again.
    for (const auto* group : {&m_contentPoints, &m_contentTimer, &m_contentLaps, &m_contentRank})
        SetShown(*group, false);
}

void RacingHUD::AnimatePoints() { PlayDefault(m_pointsAnimator); }

void RacingHUD::AnimateLaps() {
    const GameManager* manager = GameManager::Instance();
    // Equality shows the banner when the count reaches the total, such as lap 3 of 3, and not for
    // a later count of 4.
    if (manager && manager->Lap == LapsOfRace(*manager)) {
        IngameUIManager* ui = IngameUIManager::Instance();
        if (DeathCauseEffect* banner = ui ? ui->DeathCauseEffect.Get() : nullptr) banner->AnimateFinalLap();
    }
    PlayDefault(m_lapsAnimator);
}

}  // namespace tromble
