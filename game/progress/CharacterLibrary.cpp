/*
 * Chooses the current character once, at Awake, from the saved index. The choice is a static
 * template, so it can be read without an instance and outlasts the library object.
 */
#include "game/progress/CharacterLibrary.h"

#include "engine/core/Log.h"
#include "game/progress/SaveData.h"

namespace tromble {

void CharacterLibrary::Reflect(engine::TypeBuilder<CharacterLibrary>& type) {
    ReflectSingleton(type);
    type.Field("Characters", &CharacterLibrary::Characters);
}
TROMBLE_COMPONENT(CharacterLibrary);

void CharacterLibrary::Awake() {
    if (!RegisterSingleton()) return;
    if (Characters.empty()) {
        engine::Log::Error("CharacterLibrary: the library has no characters");
        // Replaces a choice left by an earlier library, which the static member would otherwise
        // keep.
        SetCurrentCharacter({});
        return;
    }
    int index = SaveData::GetCurrentCharacterIndex();
    // With 5 characters, 0 to 4 pass, while -1 and 5 fall back to item 0.
    if (index < 0 || index >= static_cast<int>(Characters.size())) {
        engine::Log::Warning("CharacterLibrary: saved character index " + std::to_string(index) +
                             " is outside the library; using the first character");
        index = 0;
    }
    SetCurrentCharacter(Characters[static_cast<std::size_t>(index)].Character);
}

}  // namespace tromble
