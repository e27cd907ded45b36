#pragma once
/// A library character standing idle in the menu's 3D background.
/// Content: {"type": "MenuFigureSpot", "m_character": "templates/characters/Chef", "m_scale": 1}.
#include "game/ui/MenuFigure.h"

namespace tromble {

class MenuFigureSpot : public engine::Component {
public:
    CharacterLibrary::CharacterTemplate m_character;
    float m_scale = 1.0f;

    bool WantsUpdates() const override { return false; }
    /// Builds the figure at this object.
    void Start() override { MenuFigure::Spawn(m_character, transform(), m_scale); }

    static void Reflect(engine::TypeBuilder<MenuFigureSpot>& type) {
        type.Field("m_character", &MenuFigureSpot::m_character).Field("m_scale", &MenuFigureSpot::m_scale);
    }
};

}  // namespace tromble
