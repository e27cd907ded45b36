/*
 * Plays one of two clips on a shared animation to bring the currency panel in or out.
 */
#include "game/ui/MainMenuCurrencyHUD.h"

#include "game/ui/UiClips.h"

namespace tromble {

void MainMenuCurrencyHUD::Reflect(engine::TypeBuilder<MainMenuCurrencyHUD>& type) {
    type.Field("m_animator", &MainMenuCurrencyHUD::m_animator)
        .Field("m_appearClip", &MainMenuCurrencyHUD::m_appearClip)
        .Field("m_disappearclip", &MainMenuCurrencyHUD::m_disappearclip);
    type.Operation("Show", &MainMenuCurrencyHUD::Show).Operation("Hide", &MainMenuCurrencyHUD::Hide);
}
TROMBLE_COMPONENT(MainMenuCurrencyHUD);

void MainMenuCurrencyHUD::Start() {
    // Both clips are registered in Start, ahead of the PlayClip calls in Show and Hide that name
    // the same pair.
    RegisterClip(m_animator.Get(), m_appearClip);
    RegisterClip(m_animator.Get(), m_disappearclip);
}

void MainMenuCurrencyHUD::Show() { PlayClip(m_animator.Get(), m_appearClip); }
void MainMenuCurrencyHUD::Hide() { PlayClip(m_animator.Get(), m_disappearclip); }

}  // namespace tromble
