/*
 * Adds a quit operation to the fields and operations shared by popups, so content can bind a
 * button to it.
 */
#include "game/ui/QuitPopup.h"

#include "engine/core/Application.h"

namespace tromble {

void QuitPopup::Reflect(engine::TypeBuilder<QuitPopup>& type) {
    ReflectPopup(type);
    type.Operation("QuitGame", &QuitPopup::QuitGame);
}
TROMBLE_COMPONENT(QuitPopup);

void QuitPopup::QuitGame() { engine::Application::Quit(); }

}  // namespace tromble
