#pragma once
/// Sounds of the figure, its helpers and its enemies: records of the scene's shared clip
/// catalogue, played flat or positional through the audio manager. Without a catalogue, an audio
/// manager or a clip in the record nothing plays.
#include "engine/core/Math.h"
#include "game/audio/AudioClipData.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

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
    /// Plays the catalogue's record `field` at a world position; its source, or null.
    static engine::AudioSource* PlayAt(CatalogueField field, const engine::Vec3& position);
    /// Plays the catalogue's record `field` attached to `parent` (it moves and ends with it); its
    /// source, or null.
    static engine::AudioSource* PlayAttached(CatalogueField field, engine::Transform& parent, bool loop);
};

}  // namespace tromble
