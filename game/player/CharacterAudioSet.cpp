/*
 * Maps the two sound lists to the field names used by authored content.
 */
#include "game/player/CharacterAudioSet.h"

namespace tromble {

void CharacterAudioSet::Reflect(engine::FieldList<CharacterAudioSet>& fields) {
    fields.Field("Steps", &CharacterAudioSet::Steps).Field("Dash", &CharacterAudioSet::Dash);
}

}  // namespace tromble
