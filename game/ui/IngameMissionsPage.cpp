/*
 * Keeps a level's mission rows up to date and plays each progress update as a short timed
 * sequence. Start collects the rows and fills them; after that OnMissionUpdated leaves only the
 * affected row visible and runs MissionSequence, replacing one still under way. ShowPaused and
 * HidePaused place the panel directly, without its clips. All of these paths share m_isOpen, which
 * stops Open from repeating its sound and clip.
 */
#include "game/ui/IngameMissionsPage.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/audio/MyAudioManager.h"
#include "game/core/GameManager.h"
#include "game/progress/SaveData.h"
#include "game/ui/MissionUIItem.h"

namespace tromble {

void IngameMissionsPage::Reflect(engine::TypeBuilder<IngameMissionsPage>& type) {
    ReflectPopup(type);
    type.Field("m_topic", &IngameMissionsPage::m_topic)
        .Field("m_missionItemParent", &IngameMissionsPage::m_missionItemParent);
    type.Operation("ShowAllMissionItems", &IngameMissionsPage::ShowAllMissionItems);
}
TROMBLE_COMPONENT(IngameMissionsPage);

void IngameMissionsPage::Start() {
    Popup::Start();
    m_missionItems.clear();
    if (const engine::GameObject* parent = m_missionItemParent.Get())
        for (MissionUIItem* row : parent->GetComponentsInChildren<MissionUIItem>(true))
            m_missionItems.emplace_back(row);
    if (engine::Animation* animator = m_animator.Get()) m_rect = animator->GetComponent<engine::RectTransform>();
    // Remembers the resting position, which HidePaused restores after ShowPaused has moved the
    // panel to zero.
    if (const engine::RectTransform* rect = m_rect.Get()) m_rectStartPos = rect->anchoredPosition();
    InitializeMissions();
}

void IngameMissionsPage::OnEnable() {
    m_missionSubscription = MissionManager::OnMissionUpdated.Subscribe(
        [this](const MissionManager::MissionPair& mission, bool closeAfter) { OnMissionUpdated(mission, closeAfter); });
}

void IngameMissionsPage::OnDisable() { m_missionSubscription.Reset(); }

void IngameMissionsPage::InitializeMissions() {
    const LevelDefinition* level = GameManager::CurrentLevel;
    if (!level) {
        engine::Log::Warning("GameManager.CurrentLevel is null.");
        return;
    }
    if (GameManager::GameMode == GameMode::Racing) return;
    // Rows and missions are paired by index up to the shorter list: with four rows and three
    // missions, the fourth row is not initialized.
    for (std::size_t i = 0; i < m_missionItems.size() && i < level->Missions.size(); ++i)
        if (MissionUIItem* row = m_missionItems[i].Get())
            row->Initialize(level->Missions[i], SaveData::IsMissionCompleted(*level, level->Missions[i]));
}

void IngameMissionsPage::Open() {
    if (m_isOpen) return;
    m_isOpen = true;
    MyAudioManager::PlayFlat(&MyAudioManager::Audio_Music_Ingame_01);
    Popup::Open();
}

void IngameMissionsPage::Close() {
    const GameManager* manager = GameManager::Instance();
    // Returning here leaves m_isOpen true, so a later Open does not replay the appear clip and
    // sound.
    if (manager && manager->GameState == GameState::LevelEnd) return;
    MyAudioManager::PlayFlat(&MyAudioManager::Audio_Disappear_01);
    m_isOpen = false;
    Popup::Close();
}

void IngameMissionsPage::ShowAllMissionItems() {
    for (const auto& ref : m_missionItems)
        if (MissionUIItem* row = ref.Get()) row->gameObject().SetActive(true);
    Open();
}

void IngameMissionsPage::ShowPaused() {
    if (engine::GameObject* content = m_content.Get()) content->SetActive(true);
    // The animator is switched off so that a clip cannot move the panel away from the position set
    // below.
    if (engine::Animation* animator = m_animator.Get()) animator->SetEnabled(false);
    // Set before ShowAllMissionItems, whose call to Open then returns at once without sound or
    // clip.
    m_isOpen = true;
    if (engine::RectTransform* rect = m_rect.Get()) rect->SetAnchoredPosition(engine::Vec2(0.0f));
    ShowAllMissionItems();
}

void IngameMissionsPage::HidePaused() {
    if (engine::RectTransform* rect = m_rect.Get()) rect->SetAnchoredPosition(m_rectStartPos);
    if (engine::Animation* animator = m_animator.Get()) animator->SetEnabled(true);
    if (engine::GameObject* content = m_content.Get()) content->SetActive(false);
    // Set directly because Close is bypassed here, along with its sound and its level-end check.
    m_isOpen = false;
}

void IngameMissionsPage::SetTopic(const std::string& topic, const engine::Color& color) {
    if (engine::Text* text = m_topic.Get()) {
        text->text = topic;
        text->color = color;
    }
}

MissionUIItem* IngameMissionsPage::RowOf(const MissionDefinition* mission) const {
    for (const auto& ref : m_missionItems)
        if (MissionUIItem* row = ref.Get(); row && row->Mission == mission) return row;
    return nullptr;
}

void IngameMissionsPage::OnMissionUpdated(const MissionManager::MissionPair& mission, bool closeAfter) {
    for (const auto& ref : m_missionItems)
        if (MissionUIItem* row = ref.Get()) row->gameObject().SetActive(row->Mission == mission.InitialMission);
    if (m_missionSequence.IsRunning()) {
        // Skip brings the interrupted row to its final count and look before its sequence is
        // stopped; otherwise it would stay one short.
        if (Skip) Skip();
        StopCoroutine(m_missionSequence);
    }
    // Dropped even when the panel is inactive and no new sequence starts, as it still refers to
    // the old mission.
    Skip = nullptr;
    if (!gameObject().activeInHierarchy()) return;
    m_missionSequence = StartCoroutine(
        MissionSequence(mission.InitialMission, mission.CurrentMission, mission.Completed, closeAfter));
}

// The current state is taken by value, so it stays valid across the waits after the notifying call
// has returned.
engine::Routine IngameMissionsPage::MissionSequence(const MissionDefinition* mission, MissionDefinition current,
                                                    bool completed, bool closeAfter) {
    Open();
    const int newCount = current.Count;
    // The row starts one below the new count and steps up after the delay: for a count of 3 it
    // shows 2 for 0.7 s, then 3.
    if (MissionUIItem* row = RowOf(mission)) row->UpdateTexts(newCount - 1);
    // The row is looked up when Skip runs, not captured, so a row that has gone by then is simply
    // passed over.
    Skip = [this, mission, newCount, completed] {
        MissionUIItem* row = RowOf(mission);
        if (!row) return;
        if (completed) row->ShowCompleteVisuals(true);
        row->UpdateTexts(newCount);
    };
    co_await engine::WaitForSeconds(UpdateDelay);
    MissionUIItem* row = RowOf(mission);
    if (completed) {
        MyAudioManager::PlayFlat(&MyAudioManager::Audio_Star_Collected_1);
        if (row) {
            row->ShowCompleteVisuals(true);
            row->UpdateTexts(newCount);
        }
        // A completed mission is on screen for 1.9 s in all (0.7 + 1.2), plain progress for 1.4 s
        // (0.7 + 0.7).
        co_await engine::WaitForSeconds(CompletedHold);
    } else {
        MyAudioManager::PlayFlat(&MyAudioManager::Audio_HammerPreAttack);
        if (row) row->UpdateTexts(newCount);
        co_await engine::WaitForSeconds(UpdateDelay);
    }
    if (closeAfter) Close();
    Skip = nullptr;
}

}  // namespace tromble
