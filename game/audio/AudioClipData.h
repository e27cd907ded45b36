#pragma once
/// A sound as the game describes it: a clip with the volume it plays at and the distance at
/// which a positional playing of it fades out.
#include <memory>

#include "engine/audio/AudioContent.h"

namespace tromble {

struct AudioClipData {
    /// May be absent (content did not assign one).
    std::shared_ptr<engine::AudioClip> Clip;
    /// World units: a positional playing is silent from here on (its maximum distance).
    float Radius = 45.0f;
    /// Linear gain, 0 to 1.
    float Volume = 1.0f;

    /// The clip is present.
    bool IsValid() const { return Clip != nullptr; }

    static void Reflect(engine::FieldList<AudioClipData>& fields);
};

}  // namespace tromble
