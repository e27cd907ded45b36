/*
 * Maps this component's enabling and disabling onto a toaster's switch-on and shutdown.
 * `hasActivated` is set only after a toaster was found and started, so disabling without an
 * earlier switch-on sends no shutdown.
 */
#include "game/hazards/ToasterInitializer.h"

#include "game/hazards/ToasterRailsEnemy.h"

namespace tromble {

void ToasterInitializer::Reflect(engine::TypeBuilder<ToasterInitializer>& type) {
    type.Field("toasterScript", &ToasterInitializer::toasterScript);
}
TROMBLE_COMPONENT(ToasterInitializer);

void ToasterInitializer::OnEnable() {
    ToasterRailsEnemy* toaster = toasterScript.Get();
    if (!toaster) return;
    toaster->InitializeToaster();
    hasActivated = true;
}

void ToasterInitializer::OnDisable() {
    ToasterRailsEnemy* toaster = toasterScript.Get();
    if (!hasActivated || !toaster) return;
    toaster->ShutdownToaster();
}

}  // namespace tromble
