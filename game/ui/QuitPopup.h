#pragma once
/// The quit confirmation: a plain popup whose "yes" button is bound in content to QuitGame.
/// Content: {"type": "QuitPopup", ...the Popup settings...}; answers to "Popup" too.
#include "game/ui/Popup.h"

namespace tromble {

class QuitPopup : public Popup {
public:
    /// Asks the application to quit (the run ends after the current frame).
    void QuitGame();

    static void Reflect(engine::TypeBuilder<QuitPopup>& type);
};

}  // namespace tromble
