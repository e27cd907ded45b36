#pragma once
/// One playable character of the library: its model template, its display name and how it is
/// unlocked. Authored with the library in content.
#include <string>

#include "engine/content/EnumTraits.h"
#include "engine/content/Prefab.h"
#include "game/player/Character.h"

namespace tromble {

struct CharacterLibraryItem {
    enum class UnlockType {
        Free = 0,  ///< available from the start
        Ad = 1,    ///< by watching a rewarded video
        SC = 3,    ///< by paying sugar cubes
    };

    /// The playable model; the object name of its root is part of the saved unlock key.
    engine::ComponentTemplate<tromble::Character> Character;
    /// Display name on the character selection page.
    std::string Name;
    UnlockType Unlock = UnlockType::Free;

    /// Object name of the model's root as instantiating it would name it ("GameObject" when the
    /// template gives none); empty when no model is set.
    std::string CharacterName() const;
    /// Whether the character is available without a video or a payment: everything but `Ad` and
    /// `SC` (an unnamed value counts as free).
    bool IsFree() const { return Unlock != UnlockType::Ad && Unlock != UnlockType::SC; }

    static void Reflect(engine::FieldList<CharacterLibraryItem>& fields);
};

}  // namespace tromble

TROMBLE_ENUM(tromble::CharacterLibraryItem::UnlockType, Free, Ad, SC);
