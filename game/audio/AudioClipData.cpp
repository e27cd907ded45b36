/*
 * Binds the sound description's three fields to the names content uses for them.
 */
#include "game/audio/AudioClipData.h"

namespace tromble {

void AudioClipData::Reflect(engine::FieldList<AudioClipData>& fields) {
    fields.Field("Clip", &AudioClipData::Clip)
        .Field("Radius", &AudioClipData::Radius)
        .Field("Volume", &AudioClipData::Volume);
}

}  // namespace tromble
