/*
 * Switches between two looks by activating one object and deactivating the other; a reference that
 * is not set is skipped.
 */
#include "game/ui/LevelButtonStar.h"

namespace tromble {

void LevelButtonStar::Reflect(engine::TypeBuilder<LevelButtonStar>& type) {
    type.Field("m_active", &LevelButtonStar::m_active).Field("m_deactive", &LevelButtonStar::m_deactive);
}
TROMBLE_COMPONENT(LevelButtonStar);

void LevelButtonStar::SetActive(bool active) {
    if (m_active) m_active->SetActive(active);
    if (m_deactive) m_deactive->SetActive(!active);
}

}  // namespace tromble
