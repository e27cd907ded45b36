#pragma once
/// Sounds of the figure and its helpers: records of the scene's shared clip catalogue, and flat
/// (non-positional) playing through the audio manager. Without a catalogue or an audio manager
/// nothing plays.
#include "game/audio/AudioClipData.h"

namespace tromble {

class MyAudioManager;

class SharedSound {
public:
    using CatalogueField = AudioClipData MyAudioManager::*;

    /// The catalogue's record `field`, or null without a catalogue.
    static const AudioClipData* Get(CatalogueField field);
    /// Plays `clip` on the audio manager's flat source; nothing for a null record.
    static void PlayFlat(const AudioClipData* clip);
    /// Plays the catalogue's record `field`, flat.
    static void PlayFlat(CatalogueField field) { PlayFlat(Get(field)); }
};

}  // namespace tromble
