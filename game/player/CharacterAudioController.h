#pragma once
/// The voice of the walk, on the player object: step, bump, dash and death sounds, all flat.
#include "engine/content/TypeRegistry.h"
#include "game/player/CharacterAudioSet.h"
#include "game/player/DeathCause.h"

namespace tromble {

struct AudioClipData;

class CharacterAudioController : public engine::Component {
public:
    CharacterAudioSet AudioSet;

    bool WantsUpdates() const override { return false; }

    /// A random record of the step sounds; without step sounds the catalogue's spinner tick.
    void PlayStep();
    /// Without step sounds only: the catalogue's fire-burning clip.
    void PlayBump();
    /// A random record of the dash sounds (nothing without them).
    void PlayDash();
    /// The death cry of `cause`.
    void PlayDead(DeathCause cause);

    /// The catalogue clip of a death cause, or null without a catalogue.
    static const AudioClipData* DeathClip(DeathCause cause);

    static void Reflect(engine::TypeBuilder<CharacterAudioController>& type);
};

}  // namespace tromble
