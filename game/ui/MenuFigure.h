#pragma once
/// A live character figure for the menus: a copy of a character model standing at a node,
/// without its shadow, playing its idle.
#include "game/player/Character.h"
#include "game/player/CharacterAnimController.h"
#include "game/progress/CharacterLibrary.h"

namespace tromble {

struct MenuFigure {
    Character* character = nullptr;
    CharacterAnimController* animController = nullptr;

    /// Copies `model` under `node` (local position 0, no local rotation, uniform `scale`), hides
    /// its shadow, initializes its animation controller and plays the idle. Empty when the model
    /// is missing or has no Character.
    static MenuFigure Spawn(const CharacterLibrary::CharacterTemplate& model, engine::Transform& node, float scale);
    /// The figure's object, or none.
    engine::GameObject* Object() const { return character ? &character->gameObject() : nullptr; }
    void PlayIdle() const;
};

}  // namespace tromble
