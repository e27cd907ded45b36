#pragma once
/// The scene's stack of popups opened through it (the visible one on top) and the acting flag
/// shared by every popup of the scene: set while any popup's open or close runs. While it is
/// set, OpenPopup and CloseTopPopup drop their requests; the manager's own follow-up routines
/// (re-opening the one below, opening the new one after the old one closed) wait for it.
///
/// One per scene, found by type (it is not a singleton). Content: {"type": "PopupManager"}.
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "game/ui/Popup.h"

namespace tromble {

class PopupManager : public engine::Component {
public:
    /// Opens `popup` on top of the stack. Dropped while a popup acts or `popup` is not ready;
    /// nothing when it is already on top. Otherwise the top one closes first and `popup` is
    /// pushed and opened once the close has ended; with `popSelf` the closed one leaves the
    /// stack (replaced instead of stacked).
    void OpenPopup(Popup* popup, bool popSelf);
    /// Closes the top popup, takes it off and re-opens the one below once the close has ended.
    /// Dropped while a popup acts; nothing with an empty stack.
    void CloseTopPopup();
    /// Closes the top popup (re-opening nothing) and empties the stack.
    void ClearPopupStack();
    void SetPopupActing(bool state) { m_popupActing = state; }
    /// The scene's manager (an active one), or null with the error "Couldn't find Popup Manager!".
    static PopupManager* Find();
    bool PopupActing() const { return m_popupActing; }
    /// The stack, bottom first.
    const std::vector<engine::Ref<Popup>>& Popups() const { return m_popups; }
    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<PopupManager>& type);

private:
    void PushPopup(Popup* popup);
    void OpenPrevious();
    void ClosePrevious();
    void ClosePreviousAndOpenNewPopup(Popup* newPopup, bool popSelf);
    engine::Routine OpenPreviousRoutine(engine::Ref<Popup> popup);
    engine::Routine ClosePreviousRoutine(engine::Ref<Popup> popup);
    Popup* Top() const { return m_popups.empty() ? nullptr : m_popups.back().Get(); }

    std::vector<engine::Ref<Popup>> m_popups;
    bool m_popupActing = false;
};

}  // namespace tromble
