/*
 * Switches a model's shadow objects between menu and level use. InitializeIngame also takes them
 * out of the model's hierarchy, and InitializeMenu does not put them back.
 */
#include "game/player/Character.h"

namespace tromble {

void Character::InitializeMenu() { SetShadowProjectorVisibility(false); }

void Character::InitializeIngame() {
    // Once detached, the shadows no longer follow the model's active state, so hiding the model
    // must also go through SetShadowProjectorVisibility. The list is the remaining link to them.
    for (const auto& projector : m_shadowProjectors)
        if (engine::GameObject* object = projector.Get()) object->transform().SetParent(nullptr, true);
    SetShadowProjectorVisibility(true);
}

void Character::SetShadowProjectorVisibility(bool visible) {
    for (const auto& projector : m_shadowProjectors)
        if (engine::GameObject* object = projector.Get()) object->SetActive(visible);
}

void Character::Reflect(engine::TypeBuilder<Character>& type) {
    type.Field("m_stepTilt", &Character::m_stepTilt)
        .Field("m_shadowProjectors", &Character::m_shadowProjectors)
        .Field("m_name", &Character::m_name);
    type.Operation("InitializeMenu", &Character::InitializeMenu)
        .Operation("InitializeIngame", &Character::InitializeIngame)
        .Operation("SetShadowProjectorVisibility", &Character::SetShadowProjectorVisibility);
}
TROMBLE_COMPONENT(Character);

}  // namespace tromble
