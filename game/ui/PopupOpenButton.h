#pragma once
/// On a button: a click opens `m_popup` through the scene's PopupManager (stacked on the one
/// showing). Content: {"type": "PopupOpenButton", "m_popup": "@settingsPopup"}.
#include "engine/content/TypeRegistry.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupManager.h"

namespace tromble {

class PopupOpenButton : public engine::Component {
public:
    /// The popup to open.
    engine::Ref<Popup> m_popup;

    /// Finds the manager and listens to the button on this object.
    void Start() override;
    bool WantsUpdates() const override { return false; }
    /// PopupManager::OpenPopup(m_popup, false).
    void OpenPopup();

    static void Reflect(engine::TypeBuilder<PopupOpenButton>& type);

private:
    engine::Ref<PopupManager> m_popupManager;
    engine::Subscription m_click;
};

}  // namespace tromble
