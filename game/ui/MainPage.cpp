/*
 * Moves the bottom buttons in and out by playing clips on one animation, after Start has
 * registered both clips with it.
 */
#include "game/ui/MainPage.h"

#include "game/ui/UiClips.h"

namespace tromble {

void MainPage::Reflect(engine::TypeBuilder<MainPage>& type) {
    type.Field("m_bottomButtonsAnimator", &MainPage::m_bottomButtonsAnimator)
        .Field("m_animBottomButtonsAppear", &MainPage::m_animBottomButtonsAppear)
        .Field("m_animBottomButtonsDisappear", &MainPage::m_animBottomButtonsDisappear)
        .Field("m_buttonRacing", &MainPage::m_buttonRacing);
    type.Operation("ShowButtons", &MainPage::ShowButtons).Operation("HideButtons", &MainPage::HideButtons);
}
TROMBLE_COMPONENT(MainPage);

void MainPage::Start() {
    RegisterClip(m_bottomButtonsAnimator.Get(), m_animBottomButtonsAppear);
    RegisterClip(m_bottomButtonsAnimator.Get(), m_animBottomButtonsDisappear);
}

// Switches the object on or off at once, without a clip, and independently of ShowButtons and
// HideButtons, which do not touch this reference.
void MainPage::SetRacingButton(bool enabled) {
    if (m_buttonRacing) m_buttonRacing->SetActive(enabled);
}

void MainPage::ShowButtons() { PlayClip(m_bottomButtonsAnimator.Get(), m_animBottomButtonsAppear); }
void MainPage::HideButtons() { PlayClip(m_bottomButtonsAnimator.Get(), m_animBottomButtonsDisappear); }

}  // namespace tromble
