/*
 * Puts a figure of the current character on the stage node and swaps it for a new one when the
 * selection page closes; enabling the object again only restarts the idle.
 */
#include "game/ui/CharacterSelectionButton.h"

#include "game/ui/CharacterSelectionPage.h"

namespace tromble {

void CharacterSelectionButton::Reflect(engine::TypeBuilder<CharacterSelectionButton>& type) {
    type.Field("m_characterNode", &CharacterSelectionButton::m_characterNode)
        .Field("m_scale", &CharacterSelectionButton::m_scale);
}
TROMBLE_COMPONENT(CharacterSelectionButton);

void CharacterSelectionButton::OnEnable() {
    m_pageClosed = CharacterSelectionPage::OnPageClosed.Subscribe([this] { InitializeCharacter(); });
    if (m_figureRef) m_figure.PlayIdle();
}

void CharacterSelectionButton::InitializeCharacter() {
    // Nothing is destroyed on the first call, when the reference is still null; later calls drop
    // the old figure before spawning the next.
    if (Character* previous = m_figureRef.Get()) engine::Destroy(&previous->gameObject());
    engine::Transform& node = m_characterNode ? m_characterNode->transform() : transform();
    m_figure = MenuFigure::Spawn(CharacterLibrary::CurrentCharacter(), node, m_scale);
    m_figureRef = m_figure.character;
}

}  // namespace tromble
