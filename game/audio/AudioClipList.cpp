/*
 * Registers the three interface sound records for reflection, each under the same name as its
 * member.
 */
#include "game/audio/AudioClipList.h"

namespace tromble {

void AudioClipList::Reflect(engine::FieldList<AudioClipList>& fields) {
    fields.Field("ButtonClickPositive", &AudioClipList::ButtonClickPositive)
        .Field("ButtonClickNegative", &AudioClipList::ButtonClickNegative)
        .Field("OnRevive", &AudioClipList::OnRevive);
}

}  // namespace tromble
