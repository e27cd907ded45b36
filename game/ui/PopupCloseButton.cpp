/*
 * Passes a button click, or the content operation "Close", on to the manager found in Start; when
 * none was found, the click does nothing.
 */
#include "game/ui/PopupCloseButton.h"

#include "game/ui/ButtonListener.h"

namespace tromble {

void PopupCloseButton::Reflect(engine::TypeBuilder<PopupCloseButton>& type) {
    type.Operation("Close", &PopupCloseButton::Close);
}
TROMBLE_COMPONENT(PopupCloseButton);

void PopupCloseButton::Start() {
    m_popupManager = PopupManager::Find();
    m_click = ListenToButton(*this, &PopupCloseButton::Close);
}

void PopupCloseButton::Close() {
    if (PopupManager* manager = m_popupManager.Get()) manager->CloseTopPopup();
}

}  // namespace tromble
