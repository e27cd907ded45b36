/*
 * Passes a button click on to the manager with popSelf false, so the popup showing now stays on
 * the stack and comes back when the new one is closed.
 */
#include "game/ui/PopupOpenButton.h"

#include "game/ui/ButtonListener.h"

namespace tromble {

void PopupOpenButton::Reflect(engine::TypeBuilder<PopupOpenButton>& type) {
    type.Field("m_popup", &PopupOpenButton::m_popup);
    type.Operation("OpenPopup", &PopupOpenButton::OpenPopup);
}
TROMBLE_COMPONENT(PopupOpenButton);

void PopupOpenButton::Start() {
    m_popupManager = PopupManager::Find();
    m_click = ListenToButton(*this, &PopupOpenButton::OpenPopup);
}

void PopupOpenButton::OpenPopup() {
    if (PopupManager* manager = m_popupManager.Get()) manager->OpenPopup(m_popup.Get(), false);
}

}  // namespace tromble
