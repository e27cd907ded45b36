#pragma once
/// Several sounds for one occasion: played all at once, or one picked at random.
#include <vector>

#include "game/audio/AudioClipData.h"

namespace tromble {

struct AudioClipDataList {
    std::vector<AudioClipData> Sets;

    /// A uniformly random record of the list (engine random source), or null when the list is
    /// not valid (see `IsDataValid`).
    const AudioClipData* GetRandomClipSet() const;
    /// True when every record has a clip; otherwise logs the error "Audio data is not valid!"
    /// and answers false. An empty list is valid.
    bool IsDataValid() const;

    static void Reflect(engine::FieldList<AudioClipDataList>& fields);
};

}  // namespace tromble
