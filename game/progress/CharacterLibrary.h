#pragma once
/// The playable characters in display order and the one the player has chosen.
#include <vector>

#include "game/core/SingletonBehaviour.h"
#include "game/progress/CharacterLibraryItem.h"

namespace tromble {

class CharacterLibrary : public SingletonBehaviour<CharacterLibrary> {
public:
    using CharacterTemplate = engine::ComponentTemplate<tromble::Character>;

    /// All characters in display order; item 0 is the starting character.
    std::vector<CharacterLibraryItem> Characters;

    /// Registers, then chooses the character of the item at the saved current-character index.
    /// An index outside the list logs a warning and chooses item 0; an empty list logs an error
    /// and chooses none.
    void Awake() override;
    bool WantsUpdates() const override { return false; }

    /// The chosen character's model template (class-wide); the walking figure builds its model
    /// from it. Empty until a library has been created or a character set.
    static const CharacterTemplate& CurrentCharacter() { return s_currentCharacter; }
    /// Chooses a character. Does not save its index: the caller saves it with
    /// `SaveData::SetCurrentCharacterIndex`.
    static void SetCurrentCharacter(const CharacterTemplate& character) { s_currentCharacter = character; }

    static void Reflect(engine::TypeBuilder<CharacterLibrary>& type);

private:
    inline static CharacterTemplate s_currentCharacter;
};

}  // namespace tromble
