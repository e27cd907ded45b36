/*
 * Keeps the stack of popups and makes one transition follow another. A request first has the top
 * popup closed, which raises m_popupActing through SetPopupActing; a follow-up routine then waits
 * for the flag to fall before it opens the next popup. The first popup on an empty stack has
 * nothing to wait for and opens at once.
 */
#include "game/ui/PopupManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace tromble {

void PopupManager::Reflect(engine::TypeBuilder<PopupManager>& type) {
    type.Operation("CloseTopPopup", &PopupManager::CloseTopPopup)
        .Operation("ClearPopupStack", &PopupManager::ClearPopupStack);
}
TROMBLE_COMPONENT(PopupManager);

PopupManager* PopupManager::Find() {
    PopupManager* manager = engine::FindObjectOfType<PopupManager>();
    if (!manager) engine::Log::Error("Couldn't find Popup Manager!");
    return manager;
}

void PopupManager::OpenPopup(Popup* popup, bool popSelf) {
    if (!popup || m_popupActing || !popup->ReadyToOpen()) return;
    if (m_popups.empty()) {
        PushPopup(popup);
        return;
    }
    if (Top() == popup) return;
    ClosePreviousAndOpenNewPopup(popup, popSelf);
}

void PopupManager::CloseTopPopup() {
    if (m_popups.empty() || m_popupActing) return;
    if (Popup* top = Top()) top->Close();
    m_popups.pop_back();
    if (!m_popups.empty()) OpenPrevious();
}

void PopupManager::ClearPopupStack() {
    ClosePrevious();
    m_popups.clear();
}

void PopupManager::PushPopup(Popup* popup) {
    m_popups.emplace_back(popup);
    popup->Open();
}

void PopupManager::OpenPrevious() { StartCoroutine(OpenPreviousRoutine(m_popups.back())); }

void PopupManager::ClosePrevious() {
    if (Popup* top = Top()) top->Close();
}

// Starting from [A, B], opening C gives [A, B, C], or [A, C] with popSelf; closing C then re-opens
// B or A. The pop needs a non-empty stack, which OpenPopup has checked.
void PopupManager::ClosePreviousAndOpenNewPopup(Popup* newPopup, bool popSelf) {
    ClosePrevious();
    // The closed popup leaves the stack before the routine may push the new one, also when the
    // close ends at once (a popup without a clip).
    if (popSelf) m_popups.pop_back();
    StartCoroutine(ClosePreviousRoutine(newPopup));
}

// The routine holds its own ref because the stack may change while it waits, and tests it only
// after the wait, when the popup may be gone.
engine::Routine PopupManager::OpenPreviousRoutine(engine::Ref<Popup> popup) {
    while (m_popupActing) co_await engine::NextFrame();
    if (popup) popup->Open();
}

engine::Routine PopupManager::ClosePreviousRoutine(engine::Ref<Popup> popup) {
    while (m_popupActing) co_await engine::NextFrame();
    if (popup) PushPopup(popup.Get());
}

}  // namespace tromble
