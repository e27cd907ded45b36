/*
 * Binds an item's fields to content and reads the root object's name from the template's data,
 * without instantiating the model.
 */
#include "game/progress/CharacterLibraryItem.h"

namespace tromble {

void CharacterLibraryItem::Reflect(engine::FieldList<CharacterLibraryItem>& fields) {
    fields.Field("Character", &CharacterLibraryItem::Character)
        .Field("Name", &CharacterLibraryItem::Name)
        .Field("Unlock", &CharacterLibraryItem::Unlock);
}

std::string CharacterLibraryItem::CharacterName() const {
    if (!Character) return {};
    // The scene loader names an object without "name" like this.
    const auto name = Character.prefab->root.find("name");
    // A name that is present but not a string gets the default too.
    return name != Character.prefab->root.end() && name->is_string() ? name->get<std::string>() : "GameObject";
}

}  // namespace tromble
