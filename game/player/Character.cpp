#include "game/player/Character.h"

namespace tromble {

void Character::Reflect(engine::TypeBuilder<Character>& type) {
    type.Field("m_stepTilt", &Character::m_stepTilt).Field("m_name", &Character::m_name);
}
TROMBLE_COMPONENT(Character);

}  // namespace tromble
