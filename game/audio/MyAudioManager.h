#pragma once
/// The shared clip catalogue: one `AudioClipData` field per game sound (see
/// ClipCatalogueFields.h for the list, in declaration order), assigned in the scene content, and
/// read by every component that plays a shared sound.
///
/// Registration: the usual singleton registration runs when the catalogue is created, and then
/// the catalogue becomes `Instance` in every case, so the most recently created catalogue is the
/// one everybody reads. A catalogue must therefore not survive scene loads (content sets
/// `m_dontDestroyOnLoad` false): a persistent one would make the next scene's copy destroy its
/// own object after taking over.
///
/// Creation order: `Instance()` also answers before the catalogue itself was created, by finding
/// the scene's catalogue (awakened or not; a loaded scene's fields are all read before any
/// object is created), so components may read it in their Awake whatever the order of the
/// scene's objects.
#include "game/audio/AudioClipData.h"
#include "game/audio/ClipCatalogueFields.h"
#include "game/core/SingletonBehaviour.h"

namespace engine {
class AudioSource;
}

namespace tromble {

class MyAudioManager : public SingletonBehaviour<MyAudioManager> {
public:
#define TROMBLE_CLIP_FIELD(field) AudioClipData field;
    TROMBLE_CLIP_CATALOGUE(TROMBLE_CLIP_FIELD)
#undef TROMBLE_CLIP_FIELD

    /// The catalogue everybody reads: the most recently created live one; before any was
    /// created, the first catalogue in the world (including one not yet awakened); else null.
    static MyAudioManager* Instance();
    /// Plays the catalogue's `clip` as a flat sound through the audio manager; its source, or
    /// null when either manager is missing.
    static engine::AudioSource* PlayFlat(const AudioClipData MyAudioManager::*clip, bool loop = false);

    void Awake() override;
    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<MyAudioManager>& type);
};

}  // namespace tromble
