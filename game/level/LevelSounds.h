#pragma once
/// The level objects' positional sounds and music interruptions from the shared clip catalogue
/// (flat sounds go through SharedSound). A scene without an audio manager or a catalogue plays
/// nothing; a catalogue field without a clip is reported by the audio manager.
#include "engine/core/Math.h"
#include "game/player/SharedSound.h"

namespace tromble {

class LevelSounds {
public:
    using CatalogueClip = SharedSound::CatalogueField;

    /// Plays the catalogue clip at a world position.
    static void PlayAt(CatalogueClip clip, const engine::Vec3& position);
    /// Interrupts the music with `interruption`, then switches to `newMusic`.
    static void InterruptMusic(CatalogueClip interruption, CatalogueClip newMusic);
};

}  // namespace tromble
