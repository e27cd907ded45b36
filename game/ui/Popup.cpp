/*
 * Runs a popup's two transitions, open and close, as a clip, a wait and a finish step. Open and
 * Close set the manager's acting flag, start a clip and hand a routine to RunOngoing, which keeps
 * at most one running; the routine polls the clip, and its finish step clears the flag. Start must
 * come first, since it finds the manager and registers the clips. Without a manager the
 * transitions still run, just without the shared flag.
 */
#include "game/ui/Popup.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UiClips.h"

namespace tromble {

TROMBLE_COMPONENT(Popup);

void Popup::Start() {
    m_popupManager = PopupManager::Find();
    if (m_animator) SetClips(m_animator.Get(), m_appearAnimation, m_disappearAnimation);
    if (m_content == &gameObject()) {
        engine::Log::Error(
            "Popup Content node cannot be the same than the Popup itself. Define a child under this one.");
    } else if (!m_content) {
        engine::Log::Error("Popup '" + name() + "' has no content node to show");
    }
    SetReadiness(true);
    ShowContent(false);
}

void Popup::Open() {
    if (!ReadyToOpen()) return;
    ShowContent(true);
    SetActing(true);
    PlayAnimation(m_appearAnimation);
    RunOngoing(OpenRoutine(), &Popup::FinishOpen);
}

void Popup::Close() {
    SetActing(true);
    PlayAnimation(m_disappearAnimation);
    RunOngoing(CloseRoutine(), &Popup::FinishClose);
}

void Popup::SetClips(engine::Animation* animator, std::shared_ptr<engine::AnimationClip> appear,
                     std::shared_ptr<engine::AnimationClip> disappear) {
    m_animator = animator;
    RegisterClip(animator, appear);
    RegisterClip(animator, disappear);
    // A null clip leaves the stored one in place, so a caller can replace just one of the two.
    if (appear) m_appearAnimation = std::move(appear);
    if (disappear) m_disappearAnimation = std::move(disappear);
}

void Popup::PlayAnimation(const std::shared_ptr<engine::AnimationClip>& clip) { PlayClip(m_animator.Get(), clip); }

void Popup::StopOnGoingRoutine() {
    if (m_onGoingRoutine.IsRunning()) StopCoroutine(m_onGoingRoutine);
    m_onGoingRoutine = {};
}

// Both routines look at the clip player at once and then once a frame, so a clip that has
// already stopped ends the transition in the frame it began.
engine::Routine Popup::OpenRoutine() {
    // With no appear clip the wait is skipped, even if the animation component is playing
    // something else.
    if (m_appearAnimation)
        while (ClipPlaying()) co_await engine::NextFrame();
    FinishOpen();
}

engine::Routine Popup::CloseRoutine() {
    if (m_disappearAnimation)
        while (ClipPlaying()) co_await engine::NextFrame();
    FinishClose();
}

void Popup::FinishOpen() { SetActing(false); }

void Popup::FinishClose() {
    SetActing(false);
    ShowContent(false);
}

void Popup::RunOngoing(engine::Routine routine, void (Popup::*finish)()) {
    // The stopped routine never reaches its own finish step. An Open during a Close is therefore
    // not hidden again by the old FinishClose, and the new transition's finish clears the flag.
    StopOnGoingRoutine();
    // Routines are refused on an inactive object; finishing at once keeps the shared flag
    // from staying set for good.
    if (!gameObject().activeInHierarchy()) {
        (this->*finish)();
        return;
    }
    m_onGoingRoutine = StartCoroutine(std::move(routine));
}

void Popup::SetActing(bool acting) {
    if (PopupManager* manager = m_popupManager.Get()) manager->SetPopupActing(acting);
}

void Popup::ShowContent(bool shown) {
    if (m_content) m_content->SetActive(shown);
}

}  // namespace tromble
