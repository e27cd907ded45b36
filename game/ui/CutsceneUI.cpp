/*
 * Switches the letterbox content on and off around its two clips. Appear activates the content
 * before playing; Disappear plays first and leaves the hiding to a routine that waits for the
 * animator to stop.
 */
#include "game/ui/CutsceneUI.h"

#include "game/ui/UiClips.h"

namespace tromble {

void CutsceneUI::Reflect(engine::TypeBuilder<CutsceneUI>& type) {
    type.Field("m_content", &CutsceneUI::m_content)
        .Field("m_animator", &CutsceneUI::m_animator)
        .Field("m_letterboxAppear", &CutsceneUI::m_letterboxAppear)
        .Field("m_letterboxDisappear", &CutsceneUI::m_letterboxDisappear);
}
TROMBLE_COMPONENT(CutsceneUI);

// Awake, not Start: the level's introduction asks for the bars before the first frame's starts.
void CutsceneUI::Awake() {
    RegisterClip(m_animator.Get(), m_letterboxAppear);
    RegisterClip(m_animator.Get(), m_letterboxDisappear);
}

void CutsceneUI::Appear() {
    // A hide still pending from Disappear would wait for the appear clip to end and then switch
    // the new bars off.
    StopCoroutine(m_hideRoutine);
    if (engine::GameObject* content = m_content.Get()) content->SetActive(true);
    PlayClip(m_animator.Get(), m_letterboxAppear);
}

void CutsceneUI::Disappear() {
    // Started before the routine, which would otherwise find the animator idle and hide the bars
    // at once.
    PlayClip(m_animator.Get(), m_letterboxDisappear);
    StopCoroutine(m_hideRoutine);
    if (gameObject().activeInHierarchy()) m_hideRoutine = StartCoroutine(HideWhenStoppedRoutine());
    else Hide();
}

engine::Routine CutsceneUI::HideWhenStoppedRoutine() {
    while (m_animator && m_animator->IsPlaying()) co_await engine::NextFrame();
    Hide();
}

void CutsceneUI::Hide() {
    if (engine::GameObject* content = m_content.Get()) content->SetActive(false);
}

}  // namespace tromble
