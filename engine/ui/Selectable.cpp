/*
 * Turns pointer events and the interactable state into a tint. The handlers update two flags,
 * pointer down and pointer inside, and RefreshTint picks the colour from them, with the disabled
 * look taking precedence.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    // Drops the press, so switching the control back on while the pointer is still held does not
    // show it pressed.
    if (!value) m_pointerDown = false;
    RefreshTint();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { RefreshTint(); }

void Selectable::OnDisable() {
    m_pointerDown = false;
    m_pointerInside = false;
    // Set directly, because RefreshTint picks disabledColor for a component that is not active and
    // enabled.
    if (Graphic* graphic = targetGraphic.Get()) graphic->SetTint(normalColor);
}

// Interactable flags and canvas groups may change from anywhere; the look follows each frame.
void Selectable::Update() { RefreshTint(); }

void Selectable::OnPointerDown(const PointerEventData& /*data*/) {
    if (!IsInteractable()) return;
    m_pointerDown = true;
    m_pointerInside = true;
    RefreshTint();
}

void Selectable::OnPointerUp(const PointerEventData& /*data*/) {
    m_pointerDown = false;
    RefreshTint();
}

void Selectable::OnPointerEnter(const PointerEventData& /*data*/) {
    m_pointerInside = true;
    RefreshTint();
}

void Selectable::OnPointerExit(const PointerEventData& /*data*/) {
    // The down flag stays, so a held pointer that returns shows the pressed look again.
    m_pointerInside = false;
    RefreshTint();
}

void Selectable::RefreshTint() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    if (!IsInteractable()) graphic->SetTint(disabledColor);
    else graphic->SetTint(IsPressed() ? pressedColor : normalColor);
}

}  // namespace engine
