#pragma once
/// On a button: a click closes the top popup of the scene's PopupManager (re-opening the one
/// below). Popups opened directly are not on the stack and are not closed by it.
/// Content: {"type": "PopupCloseButton"}.
#include "engine/content/TypeRegistry.h"
#include "game/ui/PopupManager.h"

namespace tromble {

class PopupCloseButton : public engine::Component {
public:
    /// Finds the manager and listens to the button on this object.
    void Start() override;
    bool WantsUpdates() const override { return false; }
    /// PopupManager::CloseTopPopup().
    void Close();

    static void Reflect(engine::TypeBuilder<PopupCloseButton>& type);

private:
    engine::Ref<PopupManager> m_popupManager;
    engine::Subscription m_click;
};

}  // namespace tromble
