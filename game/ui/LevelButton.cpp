/*
 * Ties a button to one entry of the level table and mirrors what the save says about it. Until
 * Initialize has run there is no level, and the lock, star and open methods return at once. Lock
 * and missions are read from SaveData, and a tap hands the level to the episode page above. The
 * unlock sequence, which LevelSelection starts, changes only the look and writes nothing to the
 * save.
 */
#include "game/ui/LevelButton.h"

#include "game/audio/MyAudioManager.h"
#include "game/player/SharedSound.h"
#include "game/progress/SaveData.h"
#include "game/ui/EpisodePage.h"
#include "game/ui/LevelSelection.h"
#include "game/ui/MainMenu.h"
#include "game/ui/UiClips.h"

namespace tromble {

void LevelButton::Reflect(engine::TypeBuilder<LevelButton>& type) {
    type.Field("m_lvlNumberTexts", &LevelButton::m_lvlNumberTexts)
        .Field("m_levelButtonStars", &LevelButton::m_levelButtonStars)
        .Field("m_contentLocked", &LevelButton::m_contentLocked)
        .Field("m_contentUnlocked", &LevelButton::m_contentUnlocked)
        .Field("m_unlockEffectPrefab", &LevelButton::m_unlockEffectPrefab)
        .Field("m_unlockAnimator", &LevelButton::m_unlockAnimator)
        .Field("m_unlockClip", &LevelButton::m_unlockClip);
    type.Operation("Open", &LevelButton::Open).Operation("StartUnlockSequence", &LevelButton::StartUnlockSequence);
}
TROMBLE_COMPONENT(LevelButton);

void LevelButton::Awake() {
    // Both references are found by search, so content does not bind them and Reflect does not list
    // them.
    EpisodePage = gameObject().GetComponentInParent<tromble::EpisodePage>(true);
    m_btn = GetComponent<engine::Button>();
}

void LevelButton::Start() { RegisterClip(m_unlockAnimator.Get(), m_unlockClip); }

void LevelButton::Initialize(const tromble::LevelDefinition& def) {
    // Keeps the address, not a copy, so the entry must outlive the button. LevelSelection finds
    // the next level's button by comparing this pointer.
    LevelDefinition = &def;
    if (m_lvlNumberTexts) m_lvlNumberTexts->text = std::to_string(def.Index);
    InitializeLocks();
    InitializeStars();
}

void LevelButton::InitializeLocks() {
    if (!LevelDefinition) return;
    const bool locked = SaveData::GetLevelSaveData(*LevelDefinition).Locked;
    ShowLocked(locked);
    if (m_btn) m_btn->SetInteractable(!locked);
}

void LevelButton::InitializeStars() {
    if (!LevelDefinition || !LevelDefinition->HasMissions()) return;
    int completed = 0;
    for (const MissionDefinition& mission : LevelDefinition->Missions)
        if (SaveData::IsMissionCompleted(*LevelDefinition, mission)) ++completed;
    // Stars count missions without saying which: with the second and third of three completed, the
    // first two light up. The loop stops at the shorter of the two counts.
    for (int i = 0; i < completed && i < int(m_levelButtonStars.size()); ++i)
        if (m_levelButtonStars[i]) m_levelButtonStars[i]->SetActive(true);
}

void LevelButton::Open() {
    // Asks the save rather than the look, which UnlockSequence changes for a while.
    if (!LevelDefinition || SaveData::GetLevelSaveData(*LevelDefinition).Locked) return;
    if (tromble::EpisodePage* page = EpisodePage.Get()) page->GoToPrewarm(*LevelDefinition);
}

void LevelButton::StartUnlockSequence() { StartCoroutine(UnlockSequence()); }

engine::Routine LevelButton::UnlockSequence() {
    if (MainMenu* menu = MainMenu::Instance()) menu->SetInput(false);
    // The button may already look unlocked from Initialize, so the lock is put back for a second
    // to make the change visible.
    ShowLocked(true);
    co_await engine::WaitForSeconds(1.0f);
    // With no page or selection above, the clip is fetched directly; UnlockAudio returns the same
    // one.
    const LevelSelection* selection = EpisodePage ? EpisodePage->LevelSelectionAbove() : nullptr;
    SharedSound::PlayFlat(selection ? selection->UnlockAudio()
                                    : SharedSound::Get(&MyAudioManager::Audio_LevelUnlock01));
    PlayUnlockEffect();
    ShowLocked(false);
    PlayClip(m_unlockAnimator.Get(), m_unlockClip);
    if (MainMenu* menu = MainMenu::Instance()) menu->SetInput(true);
}

void LevelButton::ShowLocked(bool locked) {
    if (m_contentLocked) m_contentLocked->SetActive(locked);
    if (m_contentUnlocked) m_contentUnlocked->SetActive(!locked);
}

void LevelButton::PlayUnlockEffect() {
    if (!m_unlockEffectPrefab) return;
    engine::ParticleSystem* effect = engine::Instantiate(m_unlockEffectPrefab, transform().position(),
                                                         engine::IdentityQuat(), &transform());
    if (!effect) return;
    // A local scale of 1 lets the burst follow the button's scale, whatever the template had.
    effect->transform().SetLocalScale(engine::Vec3(1.0f));
    effect->Play(true);
}

}  // namespace tromble
