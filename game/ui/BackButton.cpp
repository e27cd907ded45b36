/*
 * Polls the Escape key and turns it into a click on the button of the same object. Update and the
 * content operation both go through PressedBackButton, so the same checks hold for either.
 */
#include "game/ui/BackButton.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace tromble {

void BackButton::Reflect(engine::TypeBuilder<BackButton>& type) {
    type.Field("overlapRect", &BackButton::overlapRect);
    type.Operation("PressedBackButton", &BackButton::PressedBackButton);
}
TROMBLE_COMPONENT(BackButton);

void BackButton::Update() {
    if (engine::Input::GetKeyDown("Escape")) PressedBackButton();
}

void BackButton::PressedBackButton() {
    engine::Button* button = GetComponent<engine::Button>();
    if (!button || !button->enabled()) return;
    if (CoveredByOverlap()) return;
    button->Click();
}

// A missing panel or a missing own rect counts as not covered, so the key still works.
bool BackButton::CoveredByOverlap() const {
    const engine::RectTransform* panel = overlapRect.Get();
    const engine::RectTransform* own = GetComponent<engine::RectTransform>();
    return panel && own && panel->gameObject().activeInHierarchy() && own->OverlapsLocal(*panel);
}

}  // namespace tromble
