/*
 * Runs the onClick list on a pointer click or a call from code, both through Click, which checks
 * IsInteractable first.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Reflect(TypeBuilder<Button>& type) {
    ReflectSelectable(type);
    type.Field("onClick", &Button::onClick);
    type.Operation("Click", &Button::Click);
}
TROMBLE_COMPONENT(Button);

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData& /*data*/) { Click(); }

}  // namespace engine
