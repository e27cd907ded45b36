/*
 * Builds one character's figure and keeps it in m_figure, which PlayIdle and Figure use, so
 * Initialize has to come first.
 */
#include "game/ui/CharacterDisplay.h"

namespace tromble {

void CharacterDisplay::Reflect(engine::TypeBuilder<CharacterDisplay>& type) {
    type.Field("m_characterNode", &CharacterDisplay::m_characterNode);
}
TROMBLE_COMPONENT(CharacterDisplay);

void CharacterDisplay::Initialize(const CharacterLibrary::CharacterTemplate& character, int index) {
    Index = index;
    // Without a node the figure stands on this object itself.
    engine::Transform& node = m_characterNode ? m_characterNode->transform() : transform();
    m_figure = MenuFigure::Spawn(character, node, 1.0f);
}

}  // namespace tromble
