#pragma once
/// The request to rate the game, opened once by the main menu; its buttons are bound in content.
/// Content: {"type": "RateThisAppPage", ...the Popup settings...}; answers to "Popup" too.
#include "game/ui/Popup.h"

namespace tromble {

class RateThisAppPage : public Popup {
public:
    static void Reflect(engine::TypeBuilder<RateThisAppPage>& type) { ReflectPopup(type); }
};

}  // namespace tromble
