/*
 * Offers a single operation that wipes the progress and restarts, and that does nothing unless the
 * debug aids are active.
 */
#include "game/debug/DebugFunctions.h"

#include "game/core/SceneController.h"
#include "game/debug/DebugAids.h"

namespace tromble {

void DebugFunctions::Reflect(engine::TypeBuilder<DebugFunctions>& type) {
    type.Operation("DeleteProgress", &DebugFunctions::DeleteProgress);
}
TROMBLE_COMPONENT(DebugFunctions);

void DebugFunctions::DeleteProgress() {
    if (DebugAids::Active()) SceneController::WipeProgressAndRestart();
}

}  // namespace tromble
