#pragma once
/// One source of the audio manager's pool of positional effect sources (on an object named
/// "SFXSource"): free, locked for the length of the clip it plays, or locked for good by a loop.
#include "engine/audio/AudioSource.h"

namespace tromble {

class PooledAudioSource : public engine::Component {
public:
    /// The object's audio source.
    engine::Ref<engine::AudioSource> ASource;
    /// Locked: the pool hands the source out to nobody else.
    bool InUse = false;

    /// Locks the source for `length` seconds of scaled time (for good when `length` is
    /// infinite), replacing any running lock.
    void OnPlay(float length);

    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<PooledAudioSource>& type);

private:
    engine::Routine UnlockAfter(float length);

    engine::RoutineHandle m_lock;
};

}  // namespace tromble
