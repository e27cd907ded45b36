#pragma once
/// Shows the chosen character as a live figure standing at a node (the menu's stage), rebuilt
/// whenever the character selection page closes.
/// Content: {"type": "CharacterSelectionButton", "m_characterNode": "@stageSpot", "m_scale": 1}.
#include "engine/core/Event.h"
#include "game/ui/MenuFigure.h"

namespace tromble {

class CharacterSelectionButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_characterNode;
    float m_scale = 1.0f;

    bool WantsUpdates() const override { return false; }
    void Start() override { InitializeCharacter(); }
    void OnEnable() override;
    void OnDisable() override { m_pageClosed.Reset(); }
    /// Replaces the figure by one of the current character.
    void InitializeCharacter();
    Character* Figure() const { return m_figureRef.Get(); }

    static void Reflect(engine::TypeBuilder<CharacterSelectionButton>& type);

private:
    MenuFigure m_figure;
    engine::Ref<Character> m_figureRef;
    engine::Subscription m_pageClosed;
};

}  // namespace tromble
