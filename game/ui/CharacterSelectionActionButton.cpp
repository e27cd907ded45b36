/*
 * Runs the one button of the character page that uses a character, unlocks it by a video or buys
 * it with SC. Each Init method picks the visible face and sets PressAction to match, and OnPress
 * runs whatever action was set last. The actions do the paying here and leave the unlocking or
 * using to the page, which knows the character concerned.
 */
#include "game/ui/CharacterSelectionActionButton.h"

#include "game/audio/MyAudioManager.h"
#include "game/player/SharedSound.h"
#include "game/progress/ResourceManager.h"
#include "game/services/SDKManager.h"
#include "game/ui/CharacterSelectionPage.h"
#include "game/ui/UiClips.h"

namespace tromble {

void CharacterSelectionActionButton::Reflect(engine::TypeBuilder<CharacterSelectionActionButton>& type) {
    type.Field("m_useContent", &CharacterSelectionActionButton::m_useContent)
        .Field("m_buyAdContent", &CharacterSelectionActionButton::m_buyAdContent)
        .Field("m_buySCContent", &CharacterSelectionActionButton::m_buySCContent)
        .Field("m_videoReadyContent", &CharacterSelectionActionButton::m_videoReadyContent)
        .Field("m_videoNotReadyContent", &CharacterSelectionActionButton::m_videoNotReadyContent)
        .Field("m_animator", &CharacterSelectionActionButton::m_animator)
        .Field("m_appearAnim", &CharacterSelectionActionButton::m_appearAnim)
        .Field("m_disappearAnim", &CharacterSelectionActionButton::m_disappearAnim)
        .Field("m_SCPriceText", &CharacterSelectionActionButton::m_SCPriceText);
    type.Operation("OnPress", &CharacterSelectionActionButton::OnPress);
}
TROMBLE_COMPONENT(CharacterSelectionActionButton);

void CharacterSelectionActionButton::Start() {
    m_characterSelection = gameObject().GetComponentInParent<CharacterSelectionPage>(true);
    RegisterClip(m_animator.Get(), m_appearAnim);
    RegisterClip(m_animator.Get(), m_disappearAnim);
}

// Falls back to the page's single instance when Start has not run yet or found no page among the
// parents.
CharacterSelectionPage* CharacterSelectionActionButton::Page() const {
    return m_characterSelection ? m_characterSelection.Get() : CharacterSelectionPage::Instance();
}

// m_hidden makes Hide and Show safe to repeat: a clip plays only when the state really changes.
void CharacterSelectionActionButton::Hide() {
    if (!m_hidden) PlayClip(m_animator.Get(), m_disappearAnim);
    m_hidden = true;
}

void CharacterSelectionActionButton::Show() {
    if (m_hidden) PlayClip(m_animator.Get(), m_appearAnim);
    m_hidden = false;
}

// All faces go off before one goes on, so two are never left showing together; a null argument
// leaves them all off.
void CharacterSelectionActionButton::SetContentState(engine::GameObject* objToShow) {
    for (engine::GameObject* face : {m_useContent.Get(), m_buyAdContent.Get(), m_buySCContent.Get()})
        if (face) face->SetActive(false);
    if (objToShow) objToShow->SetActive(true);
}

void CharacterSelectionActionButton::OnPress() {
    // Until one of the Init methods has run there is no action, and a press then does nothing and
    // makes no sound.
    if (!PressAction) return;
    PressAction();
    SharedSound::PlayFlat(&MyAudioManager::Audio_Revive01);
}

void CharacterSelectionActionButton::InitUse() {
    SetContentState(m_useContent.Get());
    PressAction = [this] { Use(); };
}

void CharacterSelectionActionButton::InitAd() {
    SetContentState(m_buyAdContent.Get());
    const SDKManager* ads = SDKManager::Instance();
    // Readiness is read only at this moment, so InitAd must be called again to bring the two video
    // looks up to date. Without an SDKManager the video counts as not ready.
    const bool ready = ads && ads->VideoAvailable();
    if (m_videoReadyContent) m_videoReadyContent->SetActive(ready);
    if (m_videoNotReadyContent) m_videoNotReadyContent->SetActive(!ready);
    PressAction = [this] { PurchaseAd(); };
}

void CharacterSelectionActionButton::InitSC() {
    SetContentState(m_buySCContent.Get());
    if (m_SCPriceText) m_SCPriceText->text = std::to_string(kCharacterSCPrice);
    PressAction = [this] { PurchaseSC(); };
}

void CharacterSelectionActionButton::PurchaseAd() {
    SDKManager* ads = SDKManager::Instance();
    if (!ads) return;
    // The video ends long after this call returns, and the button may be gone by then. The
    // callback therefore holds a Ref and checks it, where a plain this could dangle.
    ads->Video(
        [self = engine::Ref<CharacterSelectionActionButton>(this)] {
            if (CharacterSelectionActionButton* button = self.Get()) button->OnAdCompleted();
        },
        nullptr);
}

// The balance is checked before anything changes, so a player who is short of SC loses nothing and
// unlocks nothing. The press sound in OnPress still plays in that case, but not the purchase sound
// below.
void CharacterSelectionActionButton::PurchaseSC() {
    if (!ResourceManager::HasEnoughSC(kCharacterSCPrice)) return;
    ResourceManager::DeductSC(kCharacterSCPrice);
    if (CharacterSelectionPage* page = Page()) page->UnlockCharacter();
    SharedSound::PlayFlat(&MyAudioManager::Audio_ChaserPotCrashed);
}

void CharacterSelectionActionButton::Use() {
    if (CharacterSelectionPage* page = Page()) page->UseCharacter();
}

// Reached only through the video's callback, so the unlock waits for that and not for the press.
// No SC is deducted on this path.
void CharacterSelectionActionButton::OnAdCompleted() {
    if (CharacterSelectionPage* page = Page()) page->UnlockCharacter();
}

}  // namespace tromble
